#pragma once

#include <string>
#include <vector>

#include "play/day/AttackResult.h"
#include "play/day/Feature.h"

namespace kestrova {

/// The result of a working day, as the night needs it.
struct Summary {
    int id = 0;
    int numProcessedTravelersPaid = 0;
    /// Judged rightly, but after hours.
    int numProcessedTravelersUnpaid = 0;
    int numMadeTravelers = 0;
    /// Citations that cost money, and their sum.
    int numPenalties = 0;
    int penaltyCost = 0;
    AttackResult attackResult;
    Attack attack = Attack::NONE;
    bool hadBomber = false;
    bool hadPoisoning = false;
    int bribeMoney = 0;
    std::vector<std::string> tokenIds;
    std::vector<std::string> nightEventIds;
    bool keepEscapePassports = false;
    /// Counted only on a day that keeps them.
    int numEscapePassports = 0;
};

}  // namespace kestrova
