#pragma once

#include <gmock/gmock.h>

#include <string>

#include "app/Failure.h"

namespace kestrova {

/// Matches a function that throws a Failure whose message holds `part`.
inline auto failsWith(const std::string& part) {
    return testing::ThrowsMessage<Failure>(testing::HasSubstr(part));
}

}  // namespace kestrova
