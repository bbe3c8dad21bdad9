#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "app/Interp.h"
#include "app/Num.h"

namespace kestrova {

/// Something that a state machine can animate: a number, flag or point, bound once to the way it is read and written.
/// It does not own its object, which must live for as long as the machine runs.
///
///     Property(openT_)                                              a plain field
///     Property(sprite_->pos.y), Property(sprite_->visible)          a field of something else
///     Property(*this, &Curtain::openT, &Curtain::setOpenT)          a getter and a setter
///     Property([this] { return t_; }, [this](double t) { ... })     two functions
///     prop::x(*ent), prop::active(*button), prop::alpha(*fill)      the usual ones
class Property {
public:
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_same_v<T, Point>) Property(T& field)
        : Property([&field] { return field; }, [&field](T value) { field = value; }) {}

    template <class Object, class Getter, class Setter>
    Property(Object& object, Getter getter, Setter setter)
        : Property([&object, getter] { return std::invoke(getter, object); },
                   [&object, setter](const auto& value) { std::invoke(setter, object, value); }) {}

    template <std::invocable Getter, class Setter>
    Property(Getter getter, Setter setter)
        : get_(std::move(getter)), set_([setter = std::move(setter)](const AnimValue& value) {
              setter(convert<std::decay_t<std::invoke_result_t<Getter>>>(value));
          }) {}

    AnimValue get() const { return get_(); }
    void set(const AnimValue& value) const { set_(value); }

private:
    template <class T>
    static T convert(const AnimValue& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value.flag();
        } else if constexpr (std::is_same_v<T, Point>) {
            return value.point();
        } else if constexpr (std::is_integral_v<T>) {
            return Num::toInt(value.number());
        } else {
            return static_cast<T>(value.number());
        }
    }

    std::function<AnimValue()> get_;
    std::function<void(const AnimValue&)> set_;
};

/// The properties that entities and visuals have in common.
namespace prop {

Property x(auto& object) {
    return Property(object.pos.x);
}
Property y(auto& object) {
    return Property(object.pos.y);
}
Property visible(auto& visual) {
    return Property(visual.visible);
}
template <class T>
Property alpha(T& object) {
    return Property(object, &T::alpha, &T::setAlpha);
}
template <class T>
Property active(T& ent) {
    return Property(ent, &T::active, &T::setActive);
}
template <class T>
Property flagEnableReact(T& ent) {
    return Property(ent, &T::flagEnableReact, &T::setFlagEnableReact);
}

}  // namespace prop

}  // namespace kestrova
