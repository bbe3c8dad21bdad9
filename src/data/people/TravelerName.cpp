/*
 * Prints a traveller's name in several layouts and derives wrong names from it, either somebody
 * else's or an alias. New names come from the shared cycler, so a draw here advances the order for
 * its other holders too. The loops that look for a different name are bounded and fall back on
 * altering the last name through Lang.
 */
#include "data/people/TravelerName.h"

#include "app/Rand.h"
#include "app/StringUtil.h"
#include "data/loc/Lang.h"
#include "data/people/NameCycler.h"

namespace kestrova {
namespace {

/// A list that gives no other name in this many draws has none.
constexpr int kMaxDraws = 1000;

}  // namespace

TravelerName::TravelerName(std::shared_ptr<NameCycler> nameCycler, bool male, std::string first, std::string last)
    : first(std::move(first)), last(std::move(last)), male(male), nameCycler_(std::move(nameCycler)) {}

std::string TravelerName::getFormatted(std::string_view format) const {
    if (format == "Last, First") return last + ", " + first;
    if (format == "FIRST LAST") return StringUtil::toUpper(first + " " + last);
    if (format == "LAST,/FIRST") return StringUtil::toUpper(last + ",\n" + first);
    if (format == "FIRST/LAST") return StringUtil::toUpper(first + "\n" + last);
    return first + " " + last;
}

// Both parts come from one draw and so belong together in the list. The cycler must not be null
// for this or for the methods that draw other names.
TravelerName& TravelerName::randomize() {
    NameCycler::Name name = nameCycler_->get(male);
    first = std::move(name.first);
    last = std::move(name.last);
    return *this;
}

// One roll decides what changes: below 0.5 both parts, from 0.5 up to 0.75 the first name alone,
// and from 0.75 the last name alone. When both change, they come from two separate draws, so the
// pair need not stand together in the list.
TravelerName TravelerName::drawAnother(Rand& rand) const {
    TravelerName other = *this;
    const double roll = rand.random();
    if (roll < 0.75) other.first = nameCycler_->get(male).first;
    if (roll < 0.5 || roll >= 0.75) other.last = nameCycler_->get(male).last;
    return other;
}

TravelerName TravelerName::getRandomInvalidated(const Lang& lang, Rand& rand) const {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // A draw can return the very parts that it replaces, so the result is compared before it
        // is accepted.
        if (TravelerName other = drawAnother(rand); !other.isEqual(*this)) return other;
    }
    return {nameCycler_, male, first, lang.makeTypo(rand, last)};
}

std::string TravelerName::drawOtherLastName(const Lang& lang, Rand& rand) const {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (std::string other = nameCycler_->get(male).last; other != last) return other;
    }
    return lang.makeAlias(rand, last);
}

TravelerName TravelerName::getRandomAlias(const Lang& lang, Rand& rand) const {
    TravelerName alias = *this;
    const double roll = rand.random();
    // A man's roll splits at 0.5 between the first and the last name. A woman's splits in three:
    // at 0.7 a man gets an altered last name, but a woman gets a different one from the cycler.
    if (roll < (male ? 0.5 : 0.333)) {
        alias.first = lang.makeAlias(rand, first);
    } else if (male || roll < 0.666) {
        alias.last = lang.makeAlias(rand, last);
    } else {
        alias.last = drawOtherLastName(lang, rand);
    }
    return alias;
}

}  // namespace kestrova
