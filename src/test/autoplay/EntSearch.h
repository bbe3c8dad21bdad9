#pragma once

#include <string_view>

#include "app/ent/Ent.h"

// Searches of the entity tree. They go depth first in child order, count subclasses and inactive entities, and give
// null when they find nothing.

namespace kestrova {

template <class T, class Test>
T* findFirstEnt(const Ent& parent, const Test& test) {
    for (const auto& child : parent.children()) {
        if (T* ent = dynamic_cast<T*>(child.get()); ent && test(*ent)) return ent;
        if (T* ent = findFirstEnt<T>(*child, test)) return ent;
    }
    return nullptr;
}

template <class T>
T* findFirstEntTyped(const Ent& parent) {
    return findFirstEnt<T>(parent, [](const T&) { return true; });
}

template <class T = Ent>
T* findFirstEntNamed(const Ent& parent, std::string_view name) {
    return findFirstEnt<T>(parent, [name](const T& ent) { return ent.name == name; });
}

}  // namespace kestrova
