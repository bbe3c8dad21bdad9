#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "app/Failure.h"
#include "app/TypeName.h"

namespace kestrova {

/// Guards one scratch value that several operations of its owner take turns with, so that a nested use stops with an
/// error instead of overwriting the value in the middle of another use:
///
///     Point& work = workPoint_.lock();
///     ...
///     workPoint_.unlock();
template <class T>
class Solo {
public:
    explicit Solo(T value = T()) : val_(std::move(value)) {}
    Solo(const Solo&) = delete;
    Solo& operator=(const Solo&) = delete;
    virtual ~Solo() = default;

    /// Throws when the value is taken already.
    T& lock() {
        if (locked_) reportError("Solo lock() called while already locked");
        locked_ = true;
        return val_;
    }

    /// Throws when the value is not taken.
    void unlock() {
        if (!locked_) reportError("Solo unlock() called while not locked");
        locked_ = false;
    }

    bool locked() const { return locked_; }

protected:
    /// Throws the message, followed by the name of the type that holds the value.
    [[noreturn]] virtual void reportError(const std::string& message) const {
        throw Failure(message + ": " + typeName(typeid(*this)));
    }

private:
    T val_;
    bool locked_ = false;
};

}  // namespace kestrova
