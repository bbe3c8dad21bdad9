#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Rand.h"

namespace kestrova {

/// Chooses a text by weight, drawing from a generator that must outlive it.
class Probability {
public:
    explicit Probability(Rand& rand) : rand_(rand) {}

    int numChoices() const { return static_cast<int>(choices_.size()); }
    void addChoice(std::string val, double prob);
    /// Always draws once. None without choices, or when their weights add up to 0.
    std::optional<std::string> select();

private:
    struct Choice {
        std::string val;
        double prob;
    };

    Rand& rand_;
    std::vector<Choice> choices_;
};

}  // namespace kestrova
