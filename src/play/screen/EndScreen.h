#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Stater.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Menu.h"

namespace kestrova {

class AlltimeStats;
class FactSet;
class Fill;
class Intro;
class Xml;

/// An ending's pages, and then the story's totals. Making it records the ending for good.
class EndScreen : public GameScreen {
public:
    /// Throws when there is no such ending.
    EndScreen(Ent& parent, AlltimeStats& alltimeStats, const FactSet& storyFacts,
              const std::optional<std::string>& endId);

    const std::string& endId() const { return endId_; }
    const std::string& statsText() const { return statsTextField_->text(); }

    bool restoreFromStash(const StashedGame& stashedGame) override;
    void update() override;

private:
    void addStats(const Xml& node, const FactSet& storyFacts);
    void addStates();
    void showStats();
    void recordEnding(const Xml& node, AlltimeStats& alltimeStats);

    std::string endId_;
    Menu menu_;
    std::shared_ptr<Button> mainMenuButton_;
    std::shared_ptr<Text> statsTextField_;
    std::shared_ptr<Intro> intro_;
    std::shared_ptr<Fill> fadeFill_;
    Stater stater_;
};

}  // namespace kestrova
