#pragma once

#include <stdexcept>
#include <string>

namespace kestrova {

/// Bad data or a failed lookup. The message names the culprit and is fit to show to a person.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kestrova
