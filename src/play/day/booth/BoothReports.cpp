// What the booth makes of the engine's reports.

#include <algorithm>
#include <ranges>

#include "app/ArrayUtil.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "data/paper/PaperDef.h"
#include "play/GameTransition.h"
#include "play/day/Traveler.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/SpeechChat.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/ConsoleEnt.h"
#include "play/day/booth/fixtures/CriminalPosterPin.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/stamp/IStampBar.h"

namespace kestrova {

// Connects the engine's callbacks to the booth, so that what the engine decides shows up as
// papers, speech, buttons and states. This must be done before the engine has anything to report.
// In the other direction, the states of a visit call applyNextQuedOp or updateHidingPapers in each
// step, which lets the engine work through its queue one call at a time. At the end of a visit
// hideTransientPapers starts the papers on their way out, and updateHidingPapers tells the states
// when that is over.
void Booth::bindEngine() {
    engine_.whenPapersAdded = std::bind_front(&Booth::engine_onPapersAdded, this);
    engine_.whenPaperRemoved = std::bind_front(&Booth::engine_onPaperRemoved, this);
    engine_.whenPaperPageUpdated = std::bind_front(&Booth::engine_onPaperPageUpdated, this);
    engine_.whenWantedPapersChanged = std::bind_front(&Booth::unfloatWantedPapers, this);
    engine_.whenSpeak = std::bind_front(&Booth::engine_onSpeak, this);
    engine_.whenWantLeaveEarly = std::bind_front(&Booth::engine_onWantLeaveEarly, this);
    engine_.whenWantResist = std::bind_front(&Booth::engine_onWantResist, this);
    engine_.whenWantCustomAction = std::bind_front(&Booth::engine_onWantCustomAction, this);
    engine_.whenActionEnabledOrDisabled = std::bind_front(&Booth::engine_onActionEnabledOrDisabled, this);
    engine_.whenWantShutterOpenOrClosed = [this](bool open) { shutter_->setOpen(open); };
    engine_.whenWantEnd = [this](const std::string& endId) { env().gameTransition.fadeToEnd(endId); };
}

void Booth::engine_onPapersAdded(const std::vector<EnginePaper>& enginePapers) {
    for (const EnginePaper& enginePaper : enginePapers) addPaper(enginePaper);

    const auto isReading = [](const EnginePaper& paper) { return paper.id() == "Rules" || paper.id() == "Bulletin"; };
    // Other papers leave the order of the desk alone. The raising waits until the whole batch is
    // added, and the bulletin goes last so that it ends above the rules.
    if (std::ranges::none_of(enginePapers, isReading)) return;
    raiseNewestPaper("Rules");
    raiseNewestPaper("Bulletin");
}

void Booth::addPaper(const EnginePaper& enginePaper) {
    // Only papers added in the first second of the clock count as kept from the day before. They
    // get consecutive reveal indexes in the order they come; all others get -1.
    const bool keptOvernight = time() < 1 && ArrayUtil::contains(stayingPaperIdsAtStart_, enginePaper.id());
    const int revealOnDeskIndex = keptOvernight ? stayingPapersRevealOnDeskIndex_++ : -1;
    const auto paper =
        std::make_shared<Paper>(*papersRootEnt_, filer_.get(), *enginePaper.def, engine_.env,
                                enginePaper.multiPaperIndex, touchGlows_.get(), revealOnDeskIndex, carousel_.get());
    bindPaper(*paper);
    papers_.push_back(paper);
    if (criminalPosterPin_ && enginePaper.id() == "Bulletin") criminalPosterPin_->setBulletinPaper(paper);
}

void Booth::raiseNewestPaper(std::string_view paperId) {
    // New papers are appended, so going backwards meets the newest copy first, and the return
    // leaves older copies where they lie.
    for (const auto& paper : papers_ | std::views::reverse) {
        if (paper->def.id == paperId) return paper->deskItem->moveDepthToTop();
    }
}

void Booth::engine_onPaperRemoved(const std::string& idWithIndex) {
    const auto paper = autoFindPaper(idWithIndex);
    if (!paper) return;
    // The local pointer keeps the paper alive after the erase, for the two calls below.
    std::erase(papers_, paper);
    paper->setMountPos(std::nullopt);
    paper->deskItem->removeFromParent();
}

void Booth::engine_onPaperPageUpdated(const std::string& idWithIndex) {
    if (const auto paper = autoFindPaper(idWithIndex)) paper->updatePage();
}

void Booth::engine_onSpeak(const std::string& text, bool fromInspector) {
    // An empty text makes no sound and no flash, as well as no line in the chat.
    if (text.empty()) return;
    env().speaker.play(fromInspector ? "speech-inspector" : "speech-entrant");
    speechChat_->addText(text, fromInspector);
    consoleEnt_->flashTranscriptBolt();
}

// Lines that were still queued when the guards were called must not take the traveller out of their hands.

void Booth::engine_onWantLeaveEarly() {
    if (!isShutDown() && !isDetaining()) stater_.go("waiting-to-leave");
}

void Booth::engine_onWantResist() {
    if (isShutDown() || isDetaining()) return;
    // Wanted papers are brought down before the change of state, because entering "resisting"
    // starts hiding papers at once.
    unfloatWantedPapers();
    stater_.go("resisting");
}

void Booth::engine_onWantCustomAction(const std::string& action) {
    if (action == "StartTimeBomb") {
        timeBombStartTime_ = time();
        // With nothing left to count down, the first beep comes as soon as the clock moves.
        timeBombBeepCountdown_ = 0;
    } else if (action == "UnsealTimeBomb") {
        for (const auto& paper : papers_) {
            if (paper->def.id == "TimeBomb") paper->followLink("closed");
        }
    }
}

void Booth::engine_onActionEnabledOrDisabled(EngineAction action, bool enabled) {
    switch (action) {
        case EngineAction::FINGERPRINT: fingerprintButton_->setDropped(enabled); break;
        case EngineAction::SEARCH: searchButton_->setDropped(enabled); break;
        case EngineAction::DETAIN: detainButton_->setDropped(enabled); break;
        // The reason for a denial has no button of its own; it is part of the stamp bar.
        case EngineAction::DENIALREASON: stampBar_->setReasonStampEnabled(enabled); break;
    }
}

void Booth::unfloatWantedPapers() {
    const auto& traveler = engine_.env.traveler;
    if (!carousel_ || !traveler) return;
    for (const auto& paper : papers_) {
        if (traveler->canGivePaper(paper->idWithIndex)) paper->deskItem->unfloatIfPossible();
    }
}

bool Booth::applyNextQuedOp() {
    return engine_.applyNextQuedOp(time());
}

bool Booth::updateHidingPapers() {
    // Looked up before the operation is applied, so a paper whose hiding starts with that
    // operation is not yet counted; the operation itself makes the result true in that case.
    const bool anyHiding = std::ranges::any_of(papers_, [](const auto& paper) { return paper->deskItem->isHiding(); });
    // The engine call stands first on purpose: the other way round, a hiding paper would keep the
    // queue from moving. True means that the caller has to wait for another step.
    return applyNextQuedOp() || anyHiding;
}

void Booth::hideTransientPapers() {
    // A copy, so that a paper removed on the way cannot upset the loop.
    for (const auto& paper : PaperList(papers_)) {
        DeskItem& item = *paper->deskItem;
        if (item.isHidden() || paper->def.stay != Stay::NONE) continue;
        if (shouldAutoConfiscate(*paper)) {
            // Without a carousel the filer has to be open to take the paper in. This is also the
            // only case here in which filer_ is needed.
            if (!carousel_ && !item.isInFiler()) filer_->openIfClosed();
            item.startHideAnim(Hide::TOFILER);
        } else if (!item.wasGiven()) {
            item.startHideAnim();
        }
    }
}

bool Booth::shouldAutoConfiscate(const Paper& paper) const {
    // A script may exempt one traveller's paper, and only its desk item knows.
    return engine_.shouldAutoConfiscatePaper(paper.def) && paper.deskItem->canConfiscate();
}

}  // namespace kestrova
