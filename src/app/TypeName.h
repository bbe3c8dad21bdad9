#pragma once

#include <string>
#include <typeinfo>

namespace kestrova {

/// A type's qualified name, for logs and messages.
std::string typeName(const std::type_info& type);

}  // namespace kestrova
