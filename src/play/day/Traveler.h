#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Pattern.h"
#include "data/facts/FactGroup.h"
#include "data/people/BodyLib.h"
#include "data/people/Face.h"
#include "data/people/FingerprintCode.h"
#include "data/people/TravelerName.h"
#include "data/script/Error.h"
#include "data/script/Op.h"

namespace kestrova {

class Criminal;
class Db;
class FaceCycler;
class Image;
class Rand;
struct TravelerSpec;

/// The person at the window: everything that is true of him, whatever his papers say, and what has happened to him
/// during his visit.
class Traveler {
public:
    /// `error` may be null. The database and the generator must outlive him.
    Traveler(const Db& db, Rand& rand, FaceCycler& faceCycler, std::shared_ptr<NameCycler> nameCycler,
             const TravelerSpec& spec, ErrorPtr error, std::span<const Criminal> criminals, bool nude);

    /// Two groups of five characters, such as "7KD2M-X09QF".
    static std::string makeRandomIdNumber(Rand& rand);
    /// The number with exactly one character changed.
    static std::string invalidateIdNumber(Rand& rand, std::string_view number);

    /// A scripted visitor, who has not come to cross the border.
    bool isSpecial() const { return special.has_value(); }
    bool specialEnterRight() const;
    bool hasBomb() const;
    int heightInCm() const;
    /// 0 when his duration is no number.
    double durationInMonths() const;
    double getBirthDate(double nowDate) const;

    /// Whether he takes the paper before any decision: he has asked for it and does not refuse it.
    bool canGivePaper(std::string_view paperId) const;
    void addWantPaperId(std::string_view pattern);
    void addRejectPaperId(std::string_view pattern);
    void setNoFilerPaperId(std::string paperId) { noFilerPaperId = std::move(paperId); }

    /// Null when he has no response of that id, which is not the same as an empty one.
    const OpList* getResponseRunOps(std::string_view id) const;

    const std::shared_ptr<const Image>& bodyFrontImage();
    const std::shared_ptr<const Image>& bodyBackImage();
    /// He hides one thing in one place, which the first call decides. Null for any other place.
    std::shared_ptr<const Image> getContrabandImage(Rand& rand, std::string_view loc);

    std::string getDescription() const;

    // From his script.
    std::string specId;
    std::string nationality;
    std::string purpose;
    std::string job;
    std::string district;
    /// In months.
    std::string duration;
    std::string issuingCity;
    std::vector<std::string> initialPaperIds;
    std::optional<std::string> special;
    std::optional<std::string> customLeaveDir;
    /// He is always turned away, and never judged.
    bool forceDeny;
    /// He takes twice as long over each line.
    bool slow;
    bool canDetain;

    // Drawn for him, in this order.
    int numVaccines;
    std::optional<std::string> contrabandTypes;
    /// The error that really applies to him; null when there is none.
    ErrorPtr modifiedError;
    /// Which of the day's wanted criminals he is, or -1.
    int criminalIndex;
    std::vector<FactGroup> customFactGroups;
    bool male;
    std::shared_ptr<const Face> face;
    std::shared_ptr<const Face> docFace;
    TravelerName name;
    std::string idNumber;
    FingerprintCode fingerprintCode;
    double heightInMeters;
    /// In kilograms.
    int weight;

    // His visit.
    /// The paper that may not go into the drawer.
    std::optional<std::string> noFilerPaperId;
    bool haveClosedShutter = false;
    bool haveDroppedDetainButton = false;
    bool poisoned = false;
    bool detained = false;
    bool enteredBefore6PM = false;
    bool gaveStampedPassport = false;
    bool confiscatedPassportAtSomePoint = false;
    double idleTime = 0;

private:
    struct Casting;

    Traveler(const Db& db, Rand& rand, std::shared_ptr<NameCycler> nameCycler, const TravelerSpec& spec, bool nude,
             const Casting& casting);

    std::string bodyId() const;
    std::shared_ptr<const Image> makeBodyImage(bool front) const;

    const Db& db_;
    bool nude_;
    OpPtr responseOp_;
    std::vector<Pattern> wantPaperIds_;
    std::vector<Pattern> rejectPaperIds_;
    std::shared_ptr<const Image> bodyFrontImage_;
    std::shared_ptr<const Image> bodyBackImage_;
    bool contrabandChosen_ = false;
    std::optional<Contraband> contraband_;
};

}  // namespace kestrova
