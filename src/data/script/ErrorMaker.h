#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "data/script/Error.h"

namespace kestrova {

class ErrorLib;
class Rand;

/// Chooses the errors of a day's travellers, steering clear of the kinds that it chose last.
class ErrorMaker {
public:
    ErrorMaker(Rand& rand, const ErrorLib& errorLib) : rand_(rand), errorLib_(errorLib) {}

    /// Null when no error that the patterns reach fits the context.
    ErrorPtr makeError(std::string_view errorIdPatterns, const ErrorContext& context);

private:
    Rand& rand_;
    const ErrorLib& errorLib_;
    /// Newest first.
    std::deque<std::string> recentErrorGroupIds_;
};

}  // namespace kestrova
