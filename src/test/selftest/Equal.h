/*
 * Compares two values of the same type by choosing a rule at compile time. The public equals first
 * checks identity, then calls same, where overloads for points, images, times, tuples and variants
 * take precedence over the general template. Containers and pointers call equals again for what
 * they hold, so the rules apply at any depth.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <concepts>
#include <functional>
#include <ranges>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <variant>

#include "app/Geometry.h"

namespace kestrova {

class Image;

/// The deep comparison of the self-tests. It looks through pointers and optionals and into lists, maps, tuples and
/// variants. Two NaNs are equal, as are points and times that differ by rounding, and callbacks that are both set.
class Equal {
public:
    /// Throws for two objects of a class that has no comparison.
    template <class T>
    static bool equals(const T& a, const T& b) {
        // The same object equals itself without a look inside, even if its class has no
        // comparison.
        return &a == &b || same(a, b);
    }

    template <class T>
    static bool diff(const T& a, const T& b) {
        return !equals(a, b);
    }

    template <class T>
    static constexpr bool isNull(const T& a) {
        if constexpr (kIsNullable<T> || kIsFunction<T>) return !a;
        return false;
    }

    template <class T>
    static constexpr bool isFunction(const T&) {
        return kIsFunction<T>;
    }

private:
    // Anything that can be dereferenced and tested as a bool, such as raw and smart pointers and
    // optionals.
    template <class T>
    static constexpr bool kIsNullable = requires(const T& a) {
        *a, static_cast<bool>(a);
    };
    // Recognised by target_type, a member of std::function.
    template <class T>
    static constexpr bool kIsFunction = requires(const T& a) {
        a.target_type();
    };

    static bool same(const Point& a, const Point& b);
    static bool same(const Image& a, const Image& b);

    template <class Clock, class Duration>
    static bool same(const std::chrono::time_point<Clock, Duration>& a,
                     const std::chrono::time_point<Clock, Duration>& b) {
        // Times match when they fall in the same millisecond, as 5.2 ms and 5.9 ms do.
        return std::chrono::floor<std::chrono::milliseconds>(a) == std::chrono::floor<std::chrono::milliseconds>(b);
    }

    template <class... Ts>
    static bool same(const std::tuple<Ts...>& a, const std::tuple<Ts...>& b) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            // Stops at the first difference. Empty tuples are equal.
            return (equals(std::get<I>(a), std::get<I>(b)) && ...);
        }
        (std::index_sequence_for<Ts...>());
    }

    template <class... Ts>
    static bool same(const std::variant<Ts...>& a, const std::variant<Ts...>& b) {
        // The index must be compared first, because std::get throws when b holds another
        // alternative.
        return a.index() == b.index() &&
               std::visit([&]<class T>(const T& value) { return equals(value, std::get<T>(b)); }, a);
    }

    // The order of the branches matters, since a type may fit several. Strings come before ranges
    // and pointers: a const char* taken as a pointer would be compared by its first character
    // only.
    template <class T>
    static bool same(const T& a, const T& b) {
        if constexpr (std::floating_point<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string_view(a) == std::string_view(b);
        } else if constexpr (kIsFunction<T>) {
            return isNull(a) == isNull(b);
        } else if constexpr (requires { typename T::mapped_type; }) {
            // Looks keys up instead of walking both maps in step, so the order of an unordered map
            // has no effect. Equal sizes and a match for each entry of a leave no extra key in b.
            return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&](const auto& entry) {
                       const auto other = b.find(entry.first);
                       return other != b.end() && equals(entry.second, other->second);
                   });
        } else if constexpr (std::ranges::range<const T>) {
            return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return equals(x, y); });
        } else if constexpr (kIsNullable<T>) {
            // Two set pointers are equal when their targets are; a null one equals only another
            // null.
            return a && b ? equals(*a, *b) : !a && !b;
        } else if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            // Fails at run time, so code that compares such a class still compiles.
            failOnUnknownType(typeid(T));
        }
    }

    [[noreturn]] static void failOnUnknownType(const std::type_info& type);
};

}  // namespace kestrova
