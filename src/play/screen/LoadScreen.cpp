// The load screen's frame, and how its grid scrolls.

#include "play/screen/LoadScreen.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/ent/GroupEnt.h"
#include "app/ent/Input.h"
#include "app/ent/MaskEnt.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/AlltimeStats.h"
#include "play/save/SaveNode.h"
#include "play/ui/Compose.h"
#include "play/ui/Confirm.h"

namespace kestrova {
namespace {

using compose::centered;
using Dim = LoadScreenDim;

constexpr double kCoastingDecay = 0.85;
/// Across the tracks of a portrait grid there is little way to go.
constexpr double kSidewaysDecay = 0.25;

/// Lets its parent react ahead of the entities in a rectangle, and hides the pointers there from them.
class PassthroughEnt : public Ent {
public:
    enum class When {
        /// The area is only a handle to drag by.
        POINTER_OVER,
        /// A press on a button clicks it, unless it turns into a drag.
        POINTER_DRAGGED,
    };

    PassthroughEnt(Ent& parent, When when, const Rect& hitAreaWorldRect)
        : Ent(parent), when_(when), area_(hitAreaWorldRect) {}

    // The parent has to react first, because the mask would hide the pointers from it too.
    void react(Input& input) override {
        if (!applies(input)) return;
        parent()->react(input);
        input.maskAreaUntilFrameEnd(area_);
    }

private:
    bool applies(Input& input) const {
        if (when_ == When::POINTER_OVER) {
            const Pointer* pointer = input.getPointerOver(*parent(), area_);
            // Tests the position again, so that a pointer reported for the parent from outside the
            // area does not count.
            return pointer && area_.contains(pointer->worldPos);
        }
        // Looks past captures, so a press that a button has already taken can still turn into a
        // drag.
        const Pointer* pointer = input.getPointerOverEvenIfCaptured(area_);
        return pointer && pointer->down && pointer->hasMovedSinceJustDown(Input::kDragClickDist, Input::kDragClickDist);
    }

    When when_;
    Rect area_;
};

}  // namespace

// The initialisers depend on one another: addBands reads `dim_`, and `menu_` is built on
// `header_`. Members are initialised in the order of their declaration, so the header must keep
// that order.
LoadScreen::LoadScreen(Ent& parent, const AlltimeStats& alltimeStats, SaveManager& saveManager)
    : GameScreen(parent),
      saveManager_(saveManager),
      dim_(env().layout),
      scroller_(add<GroupEnt>()),
      header_(addBands()),
      menu_(*header_, env().layout.fromLandY(300)),
      kineticScrollX_(env().clock, true, dim_.horizontal ? kCoastingDecay : kSidewaysDecay),
      kineticScrollY_(env().clock, false, kCoastingDecay) {
    songId = "Theme";
    scroller_->name = "load-scroller";
    loadButtonsHolder_ = scroller_->add<GroupEnt>();
    addHeaderVisuals(alltimeStats.get("EndBits"));
    addFooterButtons();
    // Must come before addDragHints, which appends to visuals that this call assigns, and before
    // addPassthroughs, which needs the width of the label column measured here.
    addDayLabels();
    if (dim_.horizontal) addDragHints();
    addPassthroughs();
    confirm_ = add<Confirm>();

    createLoadButtons();
    const SaveNode& latest = loadButtons_.front()->saveNode().getLatestNode();
    for (const auto& button : loadButtons_) {
        // Compares addresses, so the view moves to the button that holds this very node.
        if (&button->saveNode() == &latest) scrollToShow(*button);
    }
}

// Two black bands cover the grid where it scrolls past the window at the top and bottom. The group
// returned is added after them, so the title and buttons placed in it are not covered.
std::shared_ptr<GroupEnt> LoadScreen::addBands() {
    const auto foreground = add<Ent>();
    foreground->add<MaskEnt>(Rect(0, 0, width(), dim_.scrollerMarginT), Color::BLACK);
    foreground->add<MaskEnt>(Rect(0, height() - dim_.scrollerMarginB, width(), dim_.scrollerMarginB), Color::BLACK);
    return foreground->add<GroupEnt>();
}

void LoadScreen::addHeaderVisuals(int endBits) {
    const Db& db = env().db;
    const int top = dim_.scrollerMarginT;
    const int wrapWidth = dim_.horizontal ? 0 : Num::toInt(width()) - 20;
    const auto title = compose::paragraph(db, "title_tall", db.lang.text("load_title"), wrapWidth);
    title->setX(centered(width(), title->width()));
    // Centred in the top band, but pushed down where that would put it inside the notch.
    title->setCapY(std::max<double>(env().layout.notchHeight, centered(top, title->height())));
    header_->visuals = {title, compose::fill(Dim::kColorFaded, Rect(0, top - 1, width(), 1)),
                        compose::fill(Dim::kColorFaded, Rect(0, height() - dim_.scrollerMarginB, width(), 1))};
    // No marks appear until at least one ending has been reached.
    if (endBits == 0) return;

    constexpr int kMarkSize = 3;
    constexpr int kMarkPitch = 4;
    const int numEnds = static_cast<int>(db.endLib.getEndIds().size());
    for (int i = 0; i < numEnds; ++i) {
        // The marks form a row that ends 4 pixels short of the right edge: with 10 endings, the
        // first starts at width - 43 and the last at width - 7.
        const Rect mark(width() - kMarkSize - kMarkPitch * (numEnds - i), top - 8, kMarkSize, kMarkSize);
        // Read as (endBits >> (i % 32)) & 1, where the remainder keeps the shift within the bits
        // of an int. A value of 5, binary 101, lights marks 0 and 2.
        const bool reached = (endBits >> i % 32 & 1) != 0;
        header_->visuals.push_back(compose::fill(reached ? compose::kWhite : Dim::kColorFaded, mark));
    }
}

void LoadScreen::addFooterButtons() {
    constexpr int kRowHeight = 25;
    menu_.whenClick = [this](const std::string& id) { followLinkOrGoBack(id); };
    const auto back = menu_.addPushButton("back", env().db.lang.text("menu_back"),
                                          dim_.narrow ? Text::Align::LEFT : Text::Align::CENTER);
    if (dim_.narrow) back->setX(Dim::kDelButtonMarginX);

    const ImagePtr image = env().res.getImage("assets/LoadDelete.png");
    const auto row = [&](int i) { return image->part(0, i * kRowHeight, image->width(), kRowHeight); };
    deleteButton_ = header_->add<Button>();
    // The image is a strip of rows 25 high. Row 0 belongs to "normal" and row 2 to "deleting",
    // while row 1 serves both.
    deleteButton_->id = "delete-mode";
    deleteButton_->addMode("normal", row(0), row(1));
    deleteButton_->addMode("deleting", row(2), row(1));
    // On a narrow layout the lower edge follows the back button: with that at y = 400 and 20 high,
    // the edge is at 419 and this button starts at 394.
    const double bottom = dim_.narrow ? back->y() + back->height() - 1 : height() - dim_.delButtonMarginY;
    deleteButton_->pos = {width() - Dim::kDelButtonMarginX - deleteButton_->width(), bottom - kRowHeight};
    deleteButton_->whenClick = [this](Button&) {
        setMode(mode_ == LoadMode::NORMAL ? LoadMode::DELETING : LoadMode::NORMAL);
    };
}

// A horizontal grid gets its labels above the columns, and they scroll along with it. A vertical
// one gets them in a column at the left, which setScroll holds still sideways.
void LoadScreen::addDayLabels() {
    for (int day = 1; day <= kMaxDays; ++day) {
        const auto caption = compose::sprite(env().db, "assets/LoadDay.png");
        const auto number = compose::label(env().db, "title_tall", std::to_string(day), Dim::kColorFaded);
        const Point middle = dim_.cellPos(day, 0) + Point(Dim::kButtonWidth / 2, Dim::kButtonHeight / 2);
        if (dim_.horizontal) {
            number->setX(std::floor(middle.x - number->width() / 2));
            number->setCapY(caption->height() + Dim::kDayHeaderY);
            caption->setX(number->x() + centered(number->width(), caption->width()));
        } else {
            number->setX(std::floor(std::floor(caption->width() / 2) - number->width() / 2));
            number->setCapY(middle.y);
        }
        // Set after the number's position is known; the caption's lower edge overlaps the number's
        // top by 2 pixels.
        caption->setY(number->y() - caption->height() + 2);
        dayHeadersWidth_ = std::max(dayHeadersWidth_, caption->hitRect().r());
        dayHeaderVisuals_.insert(dayHeaderVisuals_.end(), {caption, number});
    }

    if (dim_.horizontal) {
        scroller_->visuals = dayHeaderVisuals_;
        return;
    }
    constexpr double kOverhang = 100;
    const Rect column(0, 0, dayHeadersWidth_, dayHeaderVisuals_.back()->hitRect().b() + kOverhang);
    dayHeaderScroller_ = scroller_->add<GroupEnt>(dayHeaderVisuals_);
    auto& columnVisuals = dayHeaderScroller_->visuals;
    // Goes in front of the list to lie beneath the labels, and hides the buttons that scroll
    // sideways behind the column. It reaches 100 pixels past the last label.
    columnVisuals.insert(columnVisuals.begin(), compose::fill(compose::kBlack, column));
}

void LoadScreen::addDragHints() {
    constexpr int kNumHints = 3;
    constexpr double kOverhang = 12;
    for (int page = 1; page <= kNumHints; ++page) {
        const auto hint = compose::sprite(env().db, "assets/LoadDrag.png");
        // Each hint sticks out 12 pixels past the right edge of its page. With a width of 480 and
        // a hint 60 wide, the first spans 432 to 492, so it is cut off at the edge until the grid
        // is scrolled.
        hint->pos = {page * width() - hint->width() + kOverhang, dim_.scrollerWindowHeight - hint->height() - 2};
        scroller_->visuals.push_back(hint);
        dragScrollSprites_.push_back(hint);
    }
}

void LoadScreen::addPassthroughs() {
    using enum PassthroughEnt::When;
    const Rect window = Rect::bounds(0, dim_.scrollerMarginT, width(), height() - dim_.scrollerMarginB);
    // The label column is a handle to drag by, needed only where the column exists.
    if (!dim_.horizontal) add<PassthroughEnt>(POINTER_OVER, Rect(0, window.y, dayHeadersWidth_, window.h));
    add<PassthroughEnt>(POINTER_DRAGGED, window);
}

void LoadScreen::scrollToShow(const LoadButton& button) {
    const Point middle = button.pos + Point(Dim::kButtonWidth, Dim::kButtonHeight) * 0.5;
    const Point target(width() / 2 - (dim_.horizontal ? 0 : dayHeadersWidth_), dim_.scrollerWindowHeight / 2.0);
    const Point max = scrollMax();
    // The clamp keeps the grid's ends in view. In a horizontal grid 480 wide, a button centred at
    // 700 asks for 700 - 240 = 460, which becomes 400 if that is the maximum; one centred at 100
    // asks for -140 and gets 0.
    setScroll({Num::clamp(middle.x - target.x, 0, max.x), Num::clamp(middle.y - target.y, 0, max.y)});
}

// The size of the content less that of the window, and 0 where everything fits. Ten days in cells
// of 60, with gridX = 20 on a width of 480, allow 600 + 40 - 480 = 160. An empty grid counts as
// one day and one track.
Point LoadScreen::scrollMax() const {
    const double days = std::max(1, highestDay_);
    if (dim_.horizontal) return {std::max(0.0, days * dim_.cellWidth + 2 * dim_.gridX - width()), 0};
    return {std::max(0.0, std::max(1, numTracks_) * dim_.cellWidth + dim_.gridX + Dim::kButtonWidth - width()),
            std::max(0.0, days * dim_.cellHeight + 2 * dim_.gridY - dim_.scrollerWindowHeight)};
}

void LoadScreen::setScroll(Point scroll) {
    scroll_ = scroll;
    // `scroll_` keeps its fraction, so slow movement adds up, while the grid is placed on whole
    // pixels: 10.4 gives an offset of -11.
    const Point offset = (-scroll).floored();
    scroller_->pos = {offset.x, dim_.scrollerMarginT + (dim_.horizontal ? 0 : offset.y)};
    // Cancels the sideways offset inherited from the scroller: -11 there and 11 here leave the
    // labels where they were.
    if (dayHeaderScroller_) dayHeaderScroller_->setX(-offset.x);
}

double LoadScreen::width() const {
    return env().layout.kPixelWidth;
}

double LoadScreen::height() const {
    return env().layout.kPixelHeight;
}

void LoadScreen::update() {
    // Worked out afresh, since the limits change with `highestDay_` and `numTracks_`.
    const Point max = scrollMax();
    setScroll({kineticScrollX_.update(scroll_.x, 0, max.x), kineticScrollY_.update(scroll_.y, 0, max.y)});
}

// Also called by the PassthroughEnts, ahead of the buttons. The capture lasts until the end of the
// next frame and is renewed while the pointer is down, in the name of the same scroller that the
// lookup asks for. Once the pointer is up, update alone moves the grid.
void LoadScreen::react(Input& input) {
    Pointer* pointer = input.getPointerOver(*scroller_, worldRect());
    if (!pointer || !pointer->down) return;
    pointer->captureUntilNextFrameEnd(*scroller_);
    const Point at = pointer->worldPos;
    const Point max = scrollMax();
    setScroll({kineticScrollX_.drag(at, scroll_.x, 0, max.x), kineticScrollY_.drag(at, scroll_.y, 0, max.y)});
}

}  // namespace kestrova
