#pragma once

#include <string>

#include "data/story/EndlessLib.h"

namespace kestrova {

class Lang;

/// How an endless run ended.
struct EndlessResult {
    EndlessStyle style;
    EndlessCourse course;
    int score = 0;
    /// In seconds.
    double time = 0;

    std::string getDescription(const Lang& lang) const;
};

}  // namespace kestrova
