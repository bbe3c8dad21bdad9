#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/vis/Fill.h"
#include "app/vis/Text.h"
#include "test/autoplay/Playthrough.h"
#include "test/autoplay/WallTime.h"

namespace kestrova {

class AutoPlayer;
class Bootstrap;
class Drawer;

/// The band across the top of an automated run: the number of each route in the colour of its fate, what the player
/// is doing, the time taken and the memory used.
class ProgressVisuals {
public:
    /// The playthroughs must stay where they are.
    ProgressVisuals(const Bootstrap& bootstrap, std::span<const Playthrough> playthroughs);

    /// From now on the band shows only this text.
    void stop(const std::string& finalStatus);
    /// The memory is in bytes, and the player may be null.
    void draw(Drawer& drawer, double memUsage, const AutoPlayer* autoPlayer);

private:
    std::shared_ptr<Text> makeText(double y) const;
    void makeRouteNumbers();
    /// Below the first row of route numbers.
    double extraRowsHeight() const;
    void showPlayer(const AutoPlayer& autoPlayer, double memUsage);
    void setRightAligned(Text& text, std::string_view content) const;

    std::span<const Playthrough> playthroughs_;
    FontPtr font_;
    int width_;
    double topY_;
    Point pos_;
    std::shared_ptr<Fill> backFill_;
    std::shared_ptr<Text> statusText_;
    std::shared_ptr<Text> timeText_;
    std::shared_ptr<Text> memText_;
    std::vector<std::shared_ptr<Text>> playthroughTexts_;
    int numberRows_ = 1;
    Stopwatch stopwatch_;
    bool running_ = true;
};

}  // namespace kestrova
