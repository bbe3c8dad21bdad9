// How the engine judges the inspector's decision once the traveller has gone.

#include <algorithm>
#include <utility>

#include "app/ArrayUtil.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/vis/Font.h"
#include "data/Db.h"
#include "play/day/BoothEngine.h"
#include "play/day/Day.h"
#include "play/day/Endless.h"
#include "play/day/Traveler.h"

namespace kestrova {

// The reasons are gathered before anything is printed or counted, and the same verdict feeds the
// citation, the flag and the statistics. A correct decision also resets justMadeMistake to false.
void BoothEngine::judgeTraveler() {
    if (!env.traveler) return;
    std::vector<std::string> reasons = getCitationReasons();
    const bool cited = !reasons.empty();
    if (cited) printCitation(std::move(reasons));
    justMadeMistake = cited;
    countTraveler(cited);
}

// The caller must have made sure that there is a traveller. One who is to be denied by force
// brings no citation, whatever was stamped.
std::vector<std::string> BoothEngine::getCitationReasons() const {
    const Db& db = env.run.db;
    std::vector<std::string> reasons;
    if (env.traveler->forceDeny) return reasons;

    if (day.hasFeature(Feature::FILER) && env.hadPaper("Passport")) {
        const bool wanted = env.wantConfiscatePassport();
        const bool taken = ArrayUtil::contains(confiscatedPaperIds_, "Passport");
        // The confiscation id is dereferenced here, so a passport may be wanted only on a day that
        // has one.
        if (wanted && !taken) reasons.push_back(*db.factLib.getConfiscationErrorDesc(*day.confiscationId));
        if (taken && !wanted) reasons.push_back(db.lang.text("unauth_confiscation"));
    }

    const StampApproval approval = givenApproval();
    // Both a wrong stamp along the way and a wrong final decision are needed, and detaining the
    // traveller lifts this charge. The decision is wrong if he was approved with errors or not
    // approved without them.
    if (mistakeCaught_ && !env.traveler->detained && approval.isApproved() == env.hasErrors()) {
        for (std::string& line : StringUtil::splitAndTrim(env.getCiteText(), "\n")) reasons.push_back(std::move(line));
        for (const std::string& path : env.debugGetInvalidFactPaths()) {
            Trace::verbose("BoothEngine", "{} = {}", path, env.getFactValueText(path));
        }
    } else if (day.hasFeature(Feature::DENIAL_REASON) && approval.isDenied() && !approval.isReasoned()) {
        reasons.push_back(db.lang.text("missing_reason"));
    }
    return reasons;
}

void BoothEngine::printCitation(std::vector<std::string> reasons) {
    if (citationHasRoomForHeading(reasons)) reasons.insert(reasons.begin(), env.run.db.lang.text("protocol_violated"));
    // The count is read before addCitation, so that the facts below go to the paper that AddPaper
    // lays out.
    const std::string paperId = PaperDef::makeIdWithIndex("Citation", day.numCitations());
    const Citation citation = day.addCitation(StringUtil::join(reasons, "\n"));
    applyNow(Op::SetFact{paperId + "/Message", citation.message},
             Op::SetFact{paperId + "/Penalty", citation.penaltyMessage}, Op::AddPaper{"Citation"});
}

bool BoothEngine::citationHasRoomForHeading(const std::vector<std::string>& reasons) const {
    constexpr int kMaxLinesBelowHeading = 3;
    constexpr int kDefaultWrapWidth = 160;

    if (std::ssize(reasons) > kMaxLinesBelowHeading) return false;
    const Db& db = env.run.db;
    const PaperDef* def = db.paperDefLib.find("Citation");
    const Mark* mark = def ? def->findMarkWithText("$Message") : nullptr;
    const int wrapWidth = mark ? mark->wrapWidth : kDefaultWrapWidth;
    const FontPtr& font = db.fontLib.get(mark ? mark->fontName : "regular");

    const auto wraps = [&](const std::string& reason) { return font && font->getTextWidth(reason) > wrapWidth; };
    // A reason too wide for the page counts as two lines. Two reasons of which one wraps make 3
    // and leave room for the heading, but two that both wrap make 4 and do not.
    return std::ssize(reasons) + std::ranges::count_if(reasons, wraps) <= kMaxLinesBelowHeading;
}

void BoothEngine::countTraveler(bool cited) {
    const Traveler& traveler = *env.traveler;
    if (!cited) {
        // Any layout other than landscape pays for late travellers too. A cited traveller enters
        // neither the paid nor the unpaid count.
        const bool paid = traveler.enteredBefore6PM || env.run.layoutShape != Shape::LANDSCAPE;
        ++(paid ? day.numProcessedTravelersPaid : day.numProcessedTravelersUnpaid);
    }

    day.incStat("NumProcessed");
    if (cited) day.incStat("NumCitations");
    // A detained traveller is counted as neither approved nor denied, and a special one who is not
    // detained is left out of all three.
    if (traveler.detained) {
        day.incStat("NumDetained");
    } else if (!traveler.isSpecial()) {
        day.incStat(givenApproval().isApproved() ? "NumApproved" : "NumDenied");
    }

    // A mistake outranks detention, so a detained traveller with a citation is reported as a
    // mistake.
    if (day.endless) day.endless->handleAction(cited ? "mistake" : traveler.detained ? "detain" : "process");
}

}  // namespace kestrova
