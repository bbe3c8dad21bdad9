#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kestrova {

class Lang;
class NameCycler;
class Rand;

/// A traveller's name, the ways that papers print it, and the ways that they get it wrong.
class TravelerName {
public:
    TravelerName(std::shared_ptr<NameCycler> nameCycler, bool male, std::string first = {}, std::string last = {});

    /// "Last, First", "FIRST LAST", "LAST,/FIRST" or "FIRST/LAST", where the slash is a line break. Any other format
    /// gives the first and the last name as they are.
    std::string getFormatted(std::string_view format = {}) const;

    /// Takes the cycler's next name.
    TravelerName& randomize();

    bool isEqual(const TravelerName& other) const { return first == other.first && last == other.last; }

    /// Somebody else's name, which may share one part with this one.
    TravelerName getRandomInvalidated(const Lang& lang, Rand& rand) const;
    /// This name with one part misspelt or, for a woman, with another last name.
    TravelerName getRandomAlias(const Lang& lang, Rand& rand) const;

    std::string first;
    std::string last;
    bool male;

private:
    TravelerName drawAnother(Rand& rand) const;
    std::string drawOtherLastName(const Lang& lang, Rand& rand) const;

    std::shared_ptr<NameCycler> nameCycler_;
};

}  // namespace kestrova
