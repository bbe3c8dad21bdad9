#pragma once

#include <string>
#include <string_view>

#include "data/facts/Fact.h"

namespace kestrova {

class BoothEnv;
class FactLib;
class Lang;
class Rand;
class Traveler;

/// Makes one value of a fact that papers leave open: the truth about the traveller and the day, or the kind of lie
/// that a discrepancy puts in its place. The fact's id selects the rule.
class FactValueMaker {
public:
    /// `expirationDate` is the true one of the fact's paper.
    FactValueMaker(BoothEnv& env, std::string_view path, bool valid, bool confusing, double expirationDate);

    /// Throws, naming the fact, when it needs a traveller and the booth is empty, and when the world offers nothing
    /// that could serve as a wrong value.
    FactValue make();

private:
    FactValue birthDate();
    FactValue presence();
    FactValue expirationDate();
    FactValue workEndDate();
    FactValue useDate();
    FactValue nowDate();
    FactValue name();
    FactValue issuingCity();
    FactValue nation();
    FactValue accessNations();
    FactValue idNumber();
    FactValue gender();
    FactValue face();
    FactValue description();
    FactValue fingerprints();
    FactValue thumbprint();
    FactValue alias();
    FactValue height();
    FactValue weight();
    FactValue duration();
    FactValue purpose();
    FactValue job();
    FactValue district();
    FactValue nationality();
    FactValue contraband();
    FactValue vaccineDates();
    FactValue vaccineDrugs();
    FactValue emblem();
    FactValue criminal(std::string_view number);

    const Traveler& traveler() const;
    /// Draws only on a day with harder errors.
    bool wantHardError(double chance);
    double between(double least, double most);
    template <class Draw>
    std::string drawUntil(Draw draw);
    std::string drawOtherNation();
    FactValue dated(double date) const;
    FactValue localized(const std::string& id) const;
    std::string inCapitals(std::string_view text) const;

    BoothEnv& env_;
    Rand& rand_;
    const FactLib& factLib_;
    const Lang& lang_;
    std::string_view path_;
    bool valid_;
    bool confusing_;
    double today_;
    double expirationDate_;
};

}  // namespace kestrova
