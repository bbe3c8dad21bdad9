/*
 * Makes the value of a single fact about a traveller or his papers: the true one when valid_ is
 * set, otherwise one that is wrong in a way that suits the fact. make() takes the fact id from
 * path_, finds the rule for it and calls it. The rules read the traveller, the day and the
 * database through the booth environment and share its random source, so changing how many draws a
 * rule makes, or their order, changes values made later. A few rules ignore valid_ and give the
 * same kind of answer either way.
 */
#include "play/day/FactValueMaker.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/GregorianDate.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "data/Db.h"
#include "play/Settings.h"
#include "play/day/BoothEnv.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

// An empty draw passes through as empty, so drawUntil sees a failed draw and an unwanted value
// alike and tries again.
std::optional<std::string> unless(const std::string& unwanted, std::optional<std::string> drawn) {
    return drawn == unwanted ? std::nullopt : drawn;
}

using Misspell = std::string (Lang::*)(Rand&, std::string_view) const;

FactValue misspelt(const FactValue& value, const Lang& lang, Misspell misspell, Rand& rand) {
    // The first misspelling has a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. With both in one call, the two draws could swap.
    std::string text = (lang.*misspell)(rand, value.text);
    return FactValue::makeText(std::move(text), (lang.*misspell)(rand, value.localizedText));
}

}  // namespace

FactValueMaker::FactValueMaker(BoothEnv& env, std::string_view path, bool valid, bool confusing, double expirationDate)
    : env_(env),
      rand_(env.rand),
      factLib_(env.run.db.factLib),
      lang_(env.run.db.lang),
      path_(path),
      valid_(valid),
      confusing_(confusing),
      today_(env.nowDate()),
      expirationDate_(expirationDate) {}

FactValue FactValueMaker::make() {
    using Maker = FactValueMaker;
    // Ids are matched whole, so a new kind of fact needs a row here unless one of the prefixes
    // below catches it.
    static constexpr std::pair<std::string_view, FactValue (Maker::*)()> kRules[] = {
        {"BirthDate", &Maker::birthDate},
        {"Exists", &Maker::presence},
        {"Visible", &Maker::presence},
        {"ExpirationDate", &Maker::expirationDate},
        {"WorkEndDate", &Maker::workEndDate},
        {"UseDate", &Maker::useDate},
        {"Name", &Maker::name},
        {"IssuingCity", &Maker::issuingCity},
        {"Nation", &Maker::nation},
        {"AccessNations", &Maker::accessNations},
        {"IdNumber", &Maker::idNumber},
        {"Gender", &Maker::gender},
        {"Face", &Maker::face},
        {"Description", &Maker::description},
        {"Fingerprints", &Maker::fingerprints},
        {"Thumbprint", &Maker::thumbprint},
        {"Alias", &Maker::alias},
        {"Height", &Maker::height},
        {"Weight", &Maker::weight},
        {"Duration", &Maker::duration},
        {"Purpose", &Maker::purpose},
        {"Job", &Maker::job},
        {"District", &Maker::district},
        {"Nationality", &Maker::nationality},
        {"Contraband", &Maker::contraband},
        {"NowDate", &Maker::nowDate},
        {"VaccineDates", &Maker::vaccineDates},
        {"VaccineDrugs", &Maker::vaccineDrugs},
    };
    constexpr std::string_view kCriminal = "Criminal";

    const std::string_view factId = Fact::getFactId(path_);
    for (const auto& [id, rule] : kRules) {
        if (id == factId) return (this->*rule)();
    }
    if (factId.starts_with("Emblem")) return emblem();
    // The rest of the id is the criminal's number: "Criminal2" passes "2".
    if (factId.starts_with(kCriminal)) return criminal(factId.substr(kCriminal.size()));

    // A rule or a notice reads the same when the traveller offends against it.
    const std::string_view paperId = Fact::getPaperId(path_);
    const FactValue* stored = paperId == "Bulletin" || paperId == "Rules" ? env_.getFactValue(path_) : nullptr;
    // An id that no rule knows gives an empty value instead of a failure.
    return stored ? *stored : FactValue();
}

const Traveler& FactValueMaker::traveler() const {
    // Rules that never ask for the traveller, such as presence() or nowDate(), also work while the
    // booth is empty.
    if (!env_.traveler) throw Failure(fmt::format("Fact needs a traveler: {}", path_));
    return *env_.traveler;
}

bool FactValueMaker::wantHardError(double chance) {
    // Without the HARDER feature the test stops before drawing, so such days use up no random
    // number here.
    return env_.day.hasFeature(Feature::HARDER) && rand_.random() < chance;
}

double FactValueMaker::between(double least, double most) {
    return Num::lerp(least, most, rand_.random());
}

/// `draw` gives nothing for a value that will not do.
template <class Draw>
std::string FactValueMaker::drawUntil(Draw draw) {
    // The cap turns a draw that can never succeed, such as another nation when the library has
    // just one, into a failure instead of an endless loop.
    constexpr int kMaxDraws = 1000;

    for (int i = 0; i < kMaxDraws; ++i) {
        if (std::optional<std::string> value = draw()) return *value;
    }
    throw Failure(fmt::format("No other value to draw for fact: {}", path_));
}

std::string FactValueMaker::drawOtherNation() {
    return drawUntil([&] { return unless(traveler().nationality, factLib_.getRandomNationality(rand_)); });
}

FactValue FactValueMaker::dated(double date) const {
    return FactValue::makeDate(env_.run.settings.formatDate(date), date);
}

FactValue FactValueMaker::localized(const std::string& id) const {
    return FactValue::makeText(id, factLib_.getLocalized(id));
}

std::string FactValueMaker::inCapitals(std::string_view text) const {
    return env_.run.db.uppercaser.toUpperCaseU(text);
}

FactValue FactValueMaker::birthDate() {
    const double born = traveler().getBirthDate(today_);
    if (valid_) return dated(born);
    // The false date lies between 10 days and about five years from the true one, to either side
    // with equal chance.
    const double days = between(10, 1825);
    return dated(rand_.random() < 0.5 ? born - days : born + days);
}

FactValue FactValueMaker::presence() {
    return FactValue(valid_ ? "YES" : "NO");
}

FactValue FactValueMaker::expirationDate() {
    // The valid date is chosen by the caller; a false one expired 1 to 30 days ago.
    return dated(valid_ ? expirationDate_ : today_ - between(1, 30));
}

FactValue FactValueMaker::workEndDate() {
    const double stay = traveler().durationInMonths();
    // The date is always the first of a month, hence the extra month when valid. On 23 November, a
    // stay of 2 months lasts to 23 January; 2 months ahead would give 1 January, too early, while
    // 3 give 1 February. A false date takes whole months off the stay, and may lie in the past.
    const int monthsAhead = valid_ ? Num::ceilToInt(stay) + 1 : Num::floorToInt(stay) - Num::toInt(between(1, 12));
    const GregorianDate::Fields today = GregorianDate::split(today_);
    // Counting in months lets the sum cross a year's end: month 10 of 1982 plus 3 is 23797, which
    // divides back into 1983 and month 1, February.
    const int month = today.year * 12 + today.month + monthsAhead;
    return dated(GregorianDate::fromYMD(month / 12, month % 12, 1).julianDay);
}

FactValue FactValueMaker::useDate() {
    // A false entry is for a day still to come, 1 to 30 days ahead.
    return dated(valid_ ? today_ : today_ + between(1, 30));
}

FactValue FactValueMaker::nowDate() {
    return dated(today_);
}

FactValue FactValueMaker::name() {
    TravelerName name = traveler().name;
    if (!valid_)
        name = rand_.random() < 0.5 ? name.getRandomAlias(lang_, rand_) : name.getRandomInvalidated(lang_, rand_);
    return FactValue::makeName(name.getFormatted(factLib_.getFactFormat(path_).value_or("")), name);
}

FactValue FactValueMaker::issuingCity() {
    const FactValue city = localized(traveler().issuingCity);
    if (valid_) return city;
    // A quarter of false cities are aliases. On HARDER days a quarter of the remainder, 18.75%
    // overall, are typos. The rest, 56.25% then and 75% on other days, are cities of another
    // nation.
    if (rand_.random() < 0.25) return misspelt(city, lang_, &Lang::makeAlias, rand_);
    if (wantHardError(0.25)) return misspelt(city, lang_, &Lang::makeTypo, rand_);
    const std::string otherNation = drawOtherNation();
    return localized(factLib_.getRandomIssuingCity(rand_, otherNation));
}

FactValue FactValueMaker::nation() {
    // The false nation is never the traveller's own, because drawOtherNation redraws until it
    // differs.
    const std::string nation = valid_ ? traveler().nationality : drawOtherNation();
    return FactValue::makeText(StringUtil::toUpper(nation), inCapitals(factLib_.getLocalized(nation)));
}

FactValue FactValueMaker::accessNations() {
    const int count = Num::toInt(between(2, 5));
    const std::vector<std::string> nations = factLib_.getRandomAccessNations(rand_, valid_, count);
    return FactValue::makeText(StringUtil::toUpper(StringUtil::join(nations, ", ")),
                               inCapitals(StringUtil::join(factLib_.getLocalizedAll(nations), ", ")));
}

FactValue FactValueMaker::idNumber() {
    const std::string& number = traveler().idNumber;
    if (valid_) return FactValue(number);
    // The usual false number is drawn afresh and may look nothing like the real one. On HARDER
    // days half are built from the real number instead: 12.5% of the total by a typo and 37.5% by
    // invalidateIdNumber.
    if (!wantHardError(0.5)) return FactValue(Traveler::makeRandomIdNumber(rand_));
    return FactValue(rand_.random() < 0.25 ? lang_.makeTypo(rand_, number)
                                           : Traveler::invalidateIdNumber(rand_, number));
}

FactValue FactValueMaker::gender() {
    // A confusing entry is true: it is the face that misleads.
    const bool male = traveler().male == (valid_ || confusing_);
    const std::string* letter = lang_.findText(male ? "env_lettermale" : "env_letterfemale");
    return FactValue::makeText(male ? "M" : "F", letter ? std::optional(*letter) : std::nullopt);
}

FactValue FactValueMaker::face() {
    // A matching face is written as the word VALID; a false one spells out the face to show
    // instead.
    return FactValue(valid_ ? "VALID" : traveler().face->spec.getInvalid(rand_).toString());
}

FactValue FactValueMaker::description() {
    const Face& face = *traveler().face;
    // A true description is picked from what fits the face and a false one from what does not. An
    // empty list leaves nothing to pick, which is a failure.
    const auto* decoration =
        ArrayUtil::pickRandomItem(valid_ ? face.meta->decorationYes : face.meta->decorationNo, rand_);
    if (!decoration) throw Failure(fmt::format("No description of face {} for fact: {}", face.spec.toString(), path_));
    const Gender gender = traveler().male ? Gender::MALE : Gender::FEMALE;
    return FactValue(inCapitals(SpeechLib::applyGenderSwitches(decoration->second, gender)));
}

FactValue FactValueMaker::fingerprints() {
    const std::string own = traveler().fingerprintCode.toString();
    // The codes are compared as text, and another is drawn until it differs from his own.
    return FactValue(valid_ ? own : drawUntil([&] { return unless(own, FingerprintCode(rand_).toString()); }));
}

FactValue FactValueMaker::thumbprint() {
    const FingerprintCode& own = traveler().fingerprintCode;
    // Only the thumb is printed, so a difference in the other fingers could not be seen.
    const auto drawOtherThumb = [&] {
        const FingerprintCode other(rand_);
        return other.fingers.front() != own.fingers.front() ? std::optional(other.toString()) : std::nullopt;
    };
    return FactValue(valid_ ? own.toString() : drawUntil(drawOtherThumb));
}

FactValue FactValueMaker::alias() {
    // The entry is the same whether valid_ is set or not.
    return FactValue(lang_.text("env_noalias"));
}

FactValue FactValueMaker::height() {
    int height = traveler().heightInCm();
    if (!valid_) {
        const int error = Num::toInt(between(10, 20));
        // An error of 15 turns 170 cm into 185 or 155.
        height += rand_.random() > 0.5 ? error : -error;
    }
    return FactValue(fmt::format("{}cm", height));
}

FactValue FactValueMaker::weight() {
    // Papers never overstate a weight: the excess is what he might be hiding.
    return FactValue(fmt::format("{}kg", traveler().weight - (valid_ ? 0 : Num::toInt(between(3, 5)))));
}

FactValue FactValueMaker::duration() {
    const std::string& own = traveler().duration;
    const std::string duration =
        valid_ ? own : drawUntil([&] { return unless(own, factLib_.getRandomDuration(rand_)); });
    return FactValue::makeText(duration, factLib_.getDurationText(duration));
}

FactValue FactValueMaker::purpose() {
    const Traveler& him = traveler();
    // This is the text that Day::readRules stored, passed on so that the library can take the
    // day's rules into account.
    const std::string_view rules = env_.day.facts.viewValueText("Day/Rules");
    const auto drawOther = [&] {
        return unless(him.purpose, factLib_.getRandomPurpose(rand_, him.nationality, rules, true));
    };
    const std::string purpose = valid_ ? him.purpose : drawUntil(drawOther);
    return FactValue::makeText(purpose, inCapitals(factLib_.getLocalized(purpose)));
}

FactValue FactValueMaker::job() {
    // There is no false job: valid_ is not consulted here, nor in nationality() or contraband().
    return localized(traveler().job);
}

FactValue FactValueMaker::district() {
    FactValue district = localized(traveler().district);
    if (!valid_) {
        // Typos are kept for HARDER days, where they make up half of the false districts; the
        // others are aliases.
        const Misspell misspell = wantHardError(0.5) ? &Lang::makeTypo : &Lang::makeAlias;
        district = misspelt(district, lang_, misspell, rand_);
    }
    // The name is put into its phrase only after any misspelling, so the error falls on the name
    // and not on the words around it.
    district.localizedText = inCapitals(Repl(factLib_.getLocalized("district")).get(district.localizedText));
    return district;
}

FactValue FactValueMaker::nationality() {
    return localized(traveler().nationality);
}

FactValue FactValueMaker::contraband() {
    return FactValue(traveler().contrabandTypes.value_or(""));
}

FactValue FactValueMaker::vaccineDates() {
    constexpr double kYear = 365.242;

    // One draw a line: a draw past the last would move every value made after it.
    double date = 0;
    std::vector<std::string> lines;
    for (int i = 0; i < traveler().numVaccines; ++i) {
        if (i == 0) {
            // Valid vaccinations begin between 30 days and two years ago, false ones between four
            // and ten years ago. Later lines follow 1 to 2 days apart, so the dates run in
            // ascending order.
            date = today_ + (valid_ ? between(-2 * kYear, -30) : between(-10 * kYear, -4 * kYear));
        } else {
            date += between(1, 2);
        }
        lines.push_back(env_.run.settings.formatDate(date, true));
    }
    return FactValue::makeStringArray(lines, "\n");
}

FactValue FactValueMaker::vaccineDrugs() {
    const std::string required = "POLIO";

    std::vector<std::string> drugs;
    // Validity rests on POLIO alone. It is added here when valid, and the draw below refuses it in
    // either case, so a false list can never contain it by chance.
    if (valid_) drugs.push_back(required);
    while (std::ssize(drugs) < traveler().numVaccines) {
        drugs.push_back(drawUntil([&] {
            const std::string drug = factLib_.getRandomVaccine(rand_);
            // Drugs already listed are refused too, so none appears twice. If the library has too
            // few to fill the list, drawUntil fails.
            return ArrayUtil::contains(drugs, drug) ? std::nullopt : unless(required, drug);
        }));
    }

    std::vector<std::string> shuffled;
    // Without the shuffle, POLIO would head every valid list.
    for (int index : ArrayUtil::makeShuffled(rand_, static_cast<int>(drugs.size()))) shuffled.push_back(drugs[index]);
    return FactValue::makeText(StringUtil::join(shuffled, "\n"),
                               StringUtil::join(factLib_.getLocalizedAll(shuffled), "\n"));
}

FactValue FactValueMaker::emblem() {
    constexpr double kForgedRatherThanMissing = 0.75;

    if (valid_) return FactValue("VALID");
    // Of the false emblems, three in four are present but wrong and the others are absent.
    return FactValue(rand_.random() < kForgedRatherThanMissing ? "INVALID" : "NONE");
}

FactValue FactValueMaker::criminal(std::string_view number) {
    const int index = Num::parseInt(number);
    // The value is the position in the day's list, not the face. With three criminals, numbers 0
    // to 2 give a value and 3 gives an empty one.
    return index >= 0 && index < std::ssize(env_.day.criminals) ? FactValue::makeInt(index) : FactValue();
}

}  // namespace kestrova
