#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace kestrova {

/// A callback that can be recognised again. Handlers made as `{this, &Foo::method}` are equal when object and method
/// are; one made from any other function equals only its own copies.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Function>
    requires(!std::is_same_v<Function, Handler> && std::is_invocable_v<Function&, Args...>) Handler(Function function)
        : function_(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Object* object, Method method)
        : Handler([object, method](Args... args) { (object->*method)(args...); }) {
        static_assert(sizeof(method) <= sizeof(method_));
        object_ = object;
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    explicit operator bool() const { return function_ && *function_; }

    /// The function may replace or destroy this handler while it runs.
    void operator()(Args... args) const {
        const auto held = function_;
        (*held)(args...);
    }

    bool operator==(const Handler& other) const {
        return object_ ? object_ == other.object_ && method_ == other.method_ : function_ == other.function_;
    }

private:
    std::shared_ptr<const std::function<void(Args...)>> function_;
    const void* object_ = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method_{};
};

}  // namespace kestrova
