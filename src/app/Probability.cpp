/*
 * Draws a point within the total weight and returns the first choice whose running sum passes it.
 */
#include "app/Probability.h"

#include <utility>

namespace kestrova {

void Probability::addChoice(std::string val, double prob) {
    choices_.push_back({std::move(val), prob});
}

std::optional<std::string> Probability::select() {
    double total = 0;
    for (const Choice& choice : choices_) total += choice.prob;

    const double drawn = total * rand_.random();
    double sum = 0;
    for (const Choice& choice : choices_) {
        sum += choice.prob;
        // Strictly greater, so that a weight of 0 is passed over even when 0 is drawn.
        if (sum > drawn) return choice.val;
    }
    return std::nullopt;
}

}  // namespace kestrova
