/*
 * Shows an ending's pages, then fades through a curtain to the story's totals and a button to the
 * credits or the title. The totals are built hidden at construction, and a state machine, stepped
 * by each update, goes from the intro through the transition to the stats; leaving the transition
 * swaps the pages for the totals. The ending is recorded during construction too, so it counts
 * even if the player never reaches the totals.
 */
#include "play/screen/EndScreen.h"

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "play/AlltimeStats.h"
#include "play/GameTransition.h"
#include "play/screen/Intro.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

constexpr double kFadeDuration = 2;
constexpr int kFadeLayer = 100;

}  // namespace

EndScreen::EndScreen(Ent& parent, AlltimeStats& alltimeStats, const FactSet& storyFacts,
                     const std::optional<std::string>& endId)
    : GameScreen(parent), endId_(endId.value_or("")), menu_(*this, env().layout.fromLandY(290)) {
    const EndLib& endLib = env().db.endLib;
    const Xml& node = endLib.getEndNode(endId_);
    songId = node.att("music");
    addStats(node, storyFacts);

    intro_ = add<Intro>(storyFacts, endLib.getEndPages(endId_), false);
    intro_->whenDone = [this] {
        // "next" can be clicked again while it fades away.
        if (stater_.isInState("intro")) stater_.go("transition");
    };
    fadeFill_ = compose::curtain(env().layout);
    fadeFill_->layer = kFadeLayer;
    visuals.push_back(fadeFill_);
    // The states' targets refer to the curtain, so it has to exist by now.
    addStates();
    recordEnding(node, alltimeStats);
}

void EndScreen::addStats(const Xml& node, const FactSet& storyFacts) {
    const Db& db = env().db;
    const bool toCredits = node.attBool("gocredits", false);
    mainMenuButton_ = toCredits ? menu_.addPushButton("credits", db.lang.text("menu_credits"))
                                : menu_.addPushButton("mainmenu", db.lang.text("menu_mainmenu"));
    // Inactive until the totals appear, so that it can't be used over the pages.
    mainMenuButton_->setActive(false);
    menu_.whenClick = [this, toCredits](const std::string&) {
        env().gameTransition.fadeToScreen(toCredits ? "credit" : "title");
    };

    // The facts are read once, here, so later changes to them don't reach the text. A count that
    // was never stored shows as 0.
    const auto stat = [&](const std::string& id) { return storyFacts.getValueText("Game/Stat/" + id, "0"); };
    const Repl::Named values{
        {"time", StringUtil::formatTime(storyFacts.getValueFloat("Game/Stat/PlayTime"))},
        {"processed", stat("NumProcessed")},
        {"approved", stat("NumApproved")},
        {"denied", stat("NumDenied")},
        {"detained", stat("NumDetained")},
        {"citations", stat("NumCitations")},
        {"stamps", stat("NumStamps")},
        {"endnum", node.att("num")},
        {"endtotal", static_cast<int>(db.endLib.getEndIds().size())},
    };
    statsTextField_ =
        compose::paragraph(db, "title_tall", db.lang.repl("stats_text").getNamed(values), 0, Text::Align::LEFT);
    statsTextField_->visible = false;
    addCentered(statsTextField_, env().layout.fromLandY(95));
}

void EndScreen::addStates() {
    stater_.addState("intro").addTarget(prop::visible(*fadeFill_), false).addTarget(prop::alpha(*fadeFill_), 0.0);
    // The curtain becomes visible as this state begins and darkens over two seconds; the swap to
    // the totals hangs on leaving it.
    stater_.addState("transition")
        .setInterpDuration(kFadeDuration)
        .setDuration(0, "stats")
        .addTarget(prop::visible(*fadeFill_), Interp::STEP(true, 0))
        .addTarget(prop::alpha(*fadeFill_), 1.0)
        .onExit([this] { showStats(); });
    // The curtain stops being visible only at the end, or its fading away wouldn't be seen.
    stater_.addState("stats")
        .setInterpDuration(kFadeDuration)
        .addTarget(prop::alpha(*fadeFill_), 0.0)
        .addTarget(prop::visible(*fadeFill_), Interp::STEP(false, 1));
    stater_.go("intro", true);
}

void EndScreen::showStats() {
    intro_->setActive(false);
    addHeader(env().db.lang.text("menu_stats"));
    statsTextField_->visible = true;
    mainMenuButton_->setActive(true);
}

void EndScreen::recordEnding(const Xml& node, AlltimeStats& alltimeStats) {
    if (const std::string* achievementId = node.find("achieve")) alltimeStats.awardAchievement(*achievementId);
    // Ending 1 sets bit 0 and ending 20 sets bit 19. The shift is unsigned so that ending 32 can
    // use the top bit.
    const auto bit = (static_cast<uint32_t>(Num::parseInt(node.att("num"))) - 1) % 32;
    alltimeStats.orBits("EndBits", static_cast<int>(1u << bit));
    env().gameTransition.makeEndStash(endId_);
}

bool EndScreen::restoreFromStash(const StashedGame&) {
    // The stash isn't read, as the constructor has already built the screen from the ending's id.
    intro_->endFlipNow();
    return true;
}

void EndScreen::update() {
    stater_.step(env().clock.dt());
}

}  // namespace kestrova
