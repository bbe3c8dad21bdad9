/*
 * Builds a traveller from a script's variables and random draws, and answers questions about his
 * papers, body and dates. The public constructor first makes a Casting, which settles error, sex
 * and face together, and the private one then derives name, face pictures, height and weight from
 * it. Body pictures and contraband are made only when first asked for and then kept, so repeated
 * looks agree. Wanted and rejected papers are pattern lists that can grow after construction.
 */
#include "play/day/Traveler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/Digest.h"
#include "app/GregorianDate.h"
#include "app/Num.h"
#include "app/Rand.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/vis/Image.h"
#include "data/Db.h"
#include "data/people/FaceCycler.h"
#include "data/script/OpHelper.h"
#include "data/script/TravelerSpec.h"
#include "play/day/Criminal.h"

namespace kestrova {
namespace {

/// `scripted` is "First-Last", of which either side may be left to chance.
TravelerName makeName(std::shared_ptr<NameCycler> nameCycler, bool male, const std::string& scripted) {
    // Both names are drawn first and scripted parts then overwrite them. "Anna" keeps the random
    // last name, and "-Berg" keeps the random first name.
    TravelerName name(std::move(nameCycler), male);
    name.randomize();
    const std::vector<std::string> parts = StringUtil::split(scripted, "-");
    if (!parts[0].empty()) name.first = parts[0];
    if (parts.size() > 1 && !parts[1].empty()) name.last = parts[1];
    return name;
}

// The square of the height times the bmi gives the plain weight, which is then scaled by build. At
// 2 m and a bmi of 25 the plain weight is 100: a man keeps it, while a woman's is taken times 0.8,
// giving 80.
int weightOf(double heightInMeters, int bmi, bool male) {
    const int plain = Num::toInt(heightInMeters * heightInMeters * bmi);
    const double build = male ? Num::lerpScale(plain, 60, 100, 1.3, 1.0) : Num::lerpScale(plain, 40, 100, 1.0, 0.8);
    return Num::toInt(plain * build);
}

/// A poster shows no colours, and a mirrored face is still the same face.
bool looksLike(const FaceSpec& a, const FaceSpec& b) {
    return a.male == b.male && a.shoulders == b.shoulders && a.head == b.head && a.eyes == b.eyes &&
           a.noseMouth == b.noseMouth;
}

/// The deal of faces comes round again on a long day, and must not hand an innocent traveller a wanted face.
template <class Deal>
FaceSpec dealUnwantedFace(std::span<const Criminal> criminals, Deal deal) {
    // Each criminal can spoil one look, so with 3 criminals, 4 deals that look different must hold
    // an unwanted one. The limit of one new deal per criminal also ends the loop when the cycle is
    // short.
    FaceSpec face = deal();
    const auto wearsFace = [&](const Criminal& criminal) { return looksLike(criminal.faceSpec, face); };
    for (size_t i = 0; i < criminals.size() && std::ranges::any_of(criminals, wearsFace); ++i) face = deal();
    return face;
}

bool anyMatches(const std::vector<Pattern>& patterns, std::string_view text) {
    return std::ranges::any_of(patterns, [&](const Pattern& pattern) { return pattern.matches(text); });
}

}  // namespace

/// Who is to play the part. It is settled before he is built, because an error may change his sex and his face.
struct Traveler::Casting {
    // The sex is male only when the script says "M"; without the variable it is female. A custom
    // error of the script goes before the chosen one.
    Casting(const Db& db, Rand& rand, FaceCycler& faceCycler, const TravelerSpec& spec, ErrorPtr chosenError,
            std::span<const Criminal> criminals)
        : numVaccines(rand.random() > 0.5 ? 2 : 3),
          contrabandTypes(spec.var("contrabandTypes")),
          error(spec.customError ? spec.customError : chosenError),
          factGroups(spec.customFactGroups),
          male(spec.var("gender") == "M") {
        if (spec.customError) Trace::verbose("Traveler", "Ignoring given error to use custom: {}", error->id);
        if (!contrabandTypes) contrabandTypes = db.bodyLib.getRandomNonBombContrabandType(rand);
        if (const auto scripted = spec.var("face")) faceSpec = FaceSpec::fromString(rand, *scripted);

        if (error && StringUtil::contains(error->id, "Traveler-ConfusingGender")) {
            // The face is dealt for the other sex while `male` stays as scripted. The name may
            // follow either, which the private constructor settles by comparing the two flags. A
            // scripted face is kept.
            nameOfOtherSex = rand.random() > 0.5;
            const auto dealConfusing = [&] { return faceCycler.getNextConfusingFaceSpec(!male, db.faceLib); };
            if (!faceSpec) faceSpec = dealUnwantedFace(criminals, dealConfusing);
        } else if (error && StringUtil::contains(error->id, "Traveler-Criminal")) {
            const bool forceGender = spec.var("genderForced") == "YES";
            // This replaces even a scripted face, since the traveller has to match the poster.
            castAsCriminal(db.errorLib, Criminal::selectRandom(rand, spec.id, criminals, forceGender, male));
        }
        // The private constructor dereferences faceSpec, so it has to be filled by now. This also
        // serves a traveller for whom no criminal was found.
        if (!faceSpec) faceSpec = dealUnwantedFace(criminals, [&] { return faceCycler.getNextFaceSpec(male); });
    }

    void castAsCriminal(const ErrorLib& errorLib, const Criminal* criminal) {
        // The general criminal error gives way to the one for this criminal's place on the
        // bulletin. Without a criminal it is cleared, and the traveller goes on with no error.
        error = criminal ? errorLib.findError(fmt::format("Bulletin-Criminal{}", criminal->index)) : nullptr;
        if (!criminal) return;
        criminalIndex = criminal->index;
        faceSpec = criminal->faceSpec;
        // The sex follows the criminal's face, or name and body would not fit it.
        male = faceSpec->male;
        for (const std::string poster : {"Bulletin", "Booth"}) {
            // Each group pairs this criminal's entry on one poster with the face on a paper.
            factGroups.push_back(
                {"Criminal-" + poster, {{fmt::format("{}/Criminal{}", poster, criminalIndex)}, {".*/Face"}}});
        }
    }

    int numVaccines;
    std::optional<std::string> contrabandTypes;
    ErrorPtr error;
    std::vector<FactGroup> factGroups;
    bool male;
    bool nameOfOtherSex = false;
    int criminalIndex = -1;
    std::optional<FaceSpec> faceSpec;
};

Traveler::Traveler(const Db& db, Rand& rand, FaceCycler& faceCycler, std::shared_ptr<NameCycler> nameCycler,
                   const TravelerSpec& spec, ErrorPtr error, std::span<const Criminal> criminals, bool nude)
    : Traveler(db, rand, std::move(nameCycler), spec, nude,
               Casting(db, rand, faceCycler, spec, std::move(error), criminals)) {}

// Several initialisers read members set by others: the faces need the casting, the height needs
// `face`, and the weight needs `male`, `face` and the height. Members are initialised in the order
// the class declares them, so those have to be declared ahead of the ones that read them. An
// idNumber that the script sets to nothing stays empty, which is why its presence is tested and
// not its text. A traveller can be detained unless the script says otherwise.
Traveler::Traveler(const Db& db, Rand& rand, std::shared_ptr<NameCycler> nameCycler, const TravelerSpec& spec,
                   bool nude, const Casting& casting)
    : specId(spec.id),
      nationality(spec.varOrEmpty("nation")),
      purpose(spec.varOrEmpty("purpose")),
      job(spec.varOrEmpty("job")),
      district(spec.varOrEmpty("district")),
      duration(spec.varOrEmpty("duration")),
      issuingCity(spec.varOrEmpty("issuingCity")),
      initialPaperIds(spec.initialPaperIds),
      special(spec.var("special")),
      customLeaveDir(spec.var("leaveDir")),
      forceDeny(spec.var("forceDeny") == "true"),
      slow(spec.var("slow") == "true"),
      canDetain(spec.var("canDetain").value_or("true") == "true"),
      numVaccines(casting.numVaccines),
      contrabandTypes(casting.contrabandTypes),
      modifiedError(casting.error),
      criminalIndex(casting.criminalIndex),
      customFactGroups(casting.factGroups),
      male(casting.male),
      face(db.faceLib.makeFace(*casting.faceSpec, false)),
      docFace(db.faceLib.makeFace(*casting.faceSpec, true)),
      name(makeName(std::move(nameCycler), male != casting.nameOfOtherSex, spec.varOrEmpty("name"))),
      idNumber(spec.vars.contains("idNumber") ? spec.varOrEmpty("idNumber") : makeRandomIdNumber(rand)),
      fingerprintCode(rand),
      heightInMeters(face->heightInMeters() - 0.1 * rand.random()),
      weight(weightOf(heightInMeters, face->meta->bmi, male)),
      db_(db),
      nude_(nude),
      responseOp_(Op::make(Op::RunSteps{"", spec.responseOps})) {
    if (const auto want = spec.var("want")) addWantPaperId(*want);
}

std::string Traveler::makeRandomIdNumber(Rand& rand) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWX";

    std::string number = "#####-#####";
    for (char& place : number) {
        if (place == '#') place = kAlphabet[rand.below(kAlphabet.size())];
    }
    return number;
}

std::string Traveler::invalidateIdNumber(Rand& rand, std::string_view number) {
    std::string other = makeRandomIdNumber(rand);
    // Every text starts with an empty one, so without this return the loop below would never end.
    if (number.empty()) return other;
    // The search below needs a place in which the two differ.
    while (other.starts_with(number)) other = makeRandomIdNumber(rand);

    for (const int length = StringUtil::length(number);;) {
        // A place where both agree, such as the dash, is drawn again. Otherwise that one character
        // is swapped: with K drawn for place 2, 12345-6789A becomes 12K45-6789A, wrong in a single
        // character.
        const int place = rand.below(length);
        const std::string wrong = StringUtil::substr(other, place, 1);
        if (wrong != StringUtil::substr(number, place, 1)) {
            return StringUtil::substr(number, 0, place) + wrong + StringUtil::substr(number, place + 1);
        }
    }
}

bool Traveler::specialEnterRight() const {
    // Without a special the answer is false, the same as for one that mentions "left".
    return special && !StringUtil::contains(*special, "left");
}

bool Traveler::hasBomb() const {
    return contrabandTypes && StringUtil::contains(*contrabandTypes, "bomb");
}

int Traveler::heightInCm() const {
    return Num::roundToInt(heightInMeters * 100);
}

double Traveler::durationInMonths() const {
    const double months = Num::parseFloat(duration);
    // A duration that is no number counts as 0, so that NaN does not spread into date sums.
    return std::isnan(months) ? 0 : months;
}

double Traveler::getBirthDate(double nowDate) const {
    // Ages are whole years, which alone would make today everyone's birthday. The number spreads them without a draw.
    constexpr uint32_t kDaysInYear = 365;
    // The same number gives the same birthday on each call. At age 30 with a remainder of 100 he
    // was born 30 years and 100 days ago; the largest remainder, 364, still keeps him from turning
    // 31.
    const uint32_t daysSinceBirthday = Digest::crc32(idNumber) % kDaysInYear;
    return GregorianDate(nowDate).afterYears(-face->meta->age).julianDay - daysSinceBirthday;
}

bool Traveler::canGivePaper(std::string_view paperId) const {
    // A rejection outweighs a wish, in whichever order they were added. With no wanted pattern no
    // paper can be given.
    return anyMatches(wantPaperIds_, paperId) && !anyMatches(rejectPaperIds_, paperId);
}

void Traveler::addWantPaperId(std::string_view pattern) {
    wantPaperIds_.push_back(Pattern::ignoringCase(pattern));
}

void Traveler::addRejectPaperId(std::string_view pattern) {
    rejectPaperIds_.push_back(Pattern::ignoringCase(pattern));
}

const OpList* Traveler::getResponseRunOps(std::string_view id) const {
    return OpHelper::getRunOps(responseOp_, id);
}

const ImagePtr& Traveler::bodyFrontImage() {
    if (!bodyFrontImage_) bodyFrontImage_ = makeBodyImage(true);
    return bodyFrontImage_;
}

const ImagePtr& Traveler::bodyBackImage() {
    if (!bodyBackImage_) bodyBackImage_ = makeBodyImage(false);
    return bodyBackImage_;
}

std::string Traveler::bodyId() const {
    return BodyLib::getBodyId(male, face->meta->bmi);
}

ImagePtr Traveler::makeBodyImage(bool front) const {
    constexpr double kBodyHeight = 160;

    const ImagePtr sheet = db_.bodyLib.getBodyImage(bodyId(), nude_);
    // The sheet holds the front in its left half and the back in its right: at 200 wide, the back
    // starts at x 100.
    const int half = sheet->width() / 2;
    return sheet->copy(Rect(front ? 0 : half, 0, half, kBodyHeight));
}

ImagePtr Traveler::getContrabandImage(Rand& rand, std::string_view loc) {
    // The first call draws the item, whichever place it asks about, and the flag stops a second
    // draw even when nothing was found. Later calls only compare the place, so one item cannot
    // turn up in two spots.
    if (!std::exchange(contrabandChosen_, true)) {
        contraband_ = db_.bodyLib.getContraband(rand, bodyId(), contrabandTypes, std::nullopt);
    }
    return contraband_ && contraband_->loc == loc ? contraband_->image : nullptr;
}

std::string Traveler::getDescription() const {
    // The error named here is the one that casting settled on, which may differ from the one
    // handed in.
    return fmt::format("{} {} {}months {} \n  PAPERS: {} \n  ERRORS: {}\n  RESPONSE: {}", specId, nationality, duration,
                       purpose, StringUtil::join(initialPaperIds, ", "), modifiedError ? modifiedError->id : "-",
                       OpHelper::toString(responseOp_));
}

}  // namespace kestrova
