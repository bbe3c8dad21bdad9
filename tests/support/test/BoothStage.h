#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Paper.h"
#include "support/test/Stage.h"

namespace kestrova {

/// A real booth on a stage, with the test standing in for the border, and the moves of a player on any layout. Every
/// move is made by pointer input alone, waits until the booth is still, and throws when it has not had its effect.
///
///     BoothStage stage({.kind = PlatformKind::PHONE, .day = 2, .travelers = {"LAPSED"}});
///     stage.call();
///     stage.stamp(StampApprovalKind::DENIED);
///     stage.giveBackAll();
///     stage.waitUntilEmpty();
class BoothStage : public Stage {
public:
    struct Setup {
        PlatformKind kind = PlatformKind::DESKTOP;
        int day = 1;
        /// The ids of their scripts; the last one repeats. Without any, the day's own queue.
        std::vector<std::string> travelers = {"CITIZEN"};
        /// Papers that lie there in the morning, besides the day's own.
        std::vector<std::string> papers = {};
        int seed = 1;
        /// The screen, when it is not the device's usual one.
        int screenWidth = 0;
        int screenHeight = 0;
        /// False leaves the card with the date in place.
        bool playIntro = true;
    };

    explicit BoothStage(Setup setup);
    ~BoothStage() override;

    Booth& booth() { return *booth_; }
    Day& day() { return *day_; }
    BoothEngine& engine() { return booth_->engine(); }
    const Layout& layout() const { return bootstrap.layout; }
    bool isPhone() const { return booth_->carousel() != nullptr; }
    /// A point or a rectangle of the booth, in the world.
    Point inWorld(Point boothPos) const { return booth_->convertLocalToWorld(boothPos); }
    Rect inWorld(const Rect& boothRect) const { return boothRect.translated(booth_->worldPos()); }

    /// By id with index. Both throw when it is not in the booth.
    Paper& paper(std::string_view id);
    DeskItem& item(std::string_view id) { return *paper(id).deskItem; }
    bool has(std::string_view id) const { return booth_->autoFindPaper(id) != nullptr; }

    /// Replaces the booth by a new one for that day of the same story, with the card still up.
    void buildBooth(int dayId);

    // The border's part

    /// Calls the next traveller, and waits until he has said his piece. On a phone it also takes his papers.
    void call();
    /// Only sends him in.
    void sendIn();
    /// The paths by which travellers have left.
    std::vector<std::string> departures;
    /// "start" and "leave" for each detention, with " resisting" where he does.
    std::vector<std::string> detentions;
    /// Seconds until the guards come for a detainee; negative for never.
    double guardDelay = 2;

    // Waiting

    /// Until nobody speaks and nothing moves.
    void settle();
    void waitForState(std::string_view stateName, double seconds = 60);
    void waitUntilEmpty() { waitForState("empty"); }

    // The player's moves

    /// Taps the papers that float in a phone's window.
    void takePapers();
    /// Lays the paper open at that offset from the desk's corner; on a phone, brings it into focus.
    void open(std::string_view id, Point deskOffset = {4, 4});
    /// Drags the paper so that the spot where it is grabbed ends at that point in the world.
    void dragTo(std::string_view id, Point worldPos);
    /// The world rectangle of a link on the paper's open page.
    Rect linkRect(std::string_view id, std::string_view link);
    void clickLink(std::string_view id, std::string_view link);
    void turnToPage(std::string_view id, int pageIndex);

    void setInspecting(bool open);
    /// Selects a spot that shows the fact, in the open inspection.
    void select(std::string_view factPath);
    /// Brings both facts into view, opens the inspection and selects them.
    void compare(const std::string& factPathA, const std::string& factPathB);
    /// Compares a pair that shows up the traveller's fault, and questions him about it.
    void interrogate();
    /// Presses a drop button, such as "drop-search". It does not wait.
    void pressAction(std::string_view buttonId);

    void setStampsOut(bool open);
    /// Brings out the stamps, stamps the paper and puts them away again.
    void stamp(StampApprovalKind kind, std::string_view id = "Passport");
    void giveBack(std::string_view id);
    /// Every paper that he will take, those with stamps last.
    void giveBackAll();
    void confiscate(std::string_view id = "Passport");
    void hangOnWall(std::string_view id);

    void update(Input& input) override;

private:
    bool isStill();
    /// A point at which the paper is the topmost and shows no link. Moves others off it where it must.
    Point grabPoint(std::string_view id);
    /// Brings the open paper's corner to that point in the world.
    void layOpenAt(std::string_view id, Point worldPos);
    void focus(std::string_view id);
    void bringIntoView(const std::string& factPath, Point deskOffset);

    Setup setup_;
    std::unique_ptr<Day> day_;
    std::shared_ptr<Booth> booth_;
    double guardsArriveAt_ = -1;
};

/// For suites that run on each layout: `INSTANTIATE_TEST_SUITE_P(, Suite, ValuesIn(kAllPlatformKinds), layoutName)`.
inline constexpr auto layoutName = [](const auto& info) -> std::string {
    return info.param == PlatformKind::DESKTOP ? "desktop" : info.param == PlatformKind::TABLET ? "tablet" : "phone";
};

}  // namespace kestrova
