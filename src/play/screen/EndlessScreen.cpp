/*
 * Lets the player pick a style and a course, shows the scores and starts a run or opens the
 * leaderboards. The choice is held in the settings and not here: a click changes one half of it,
 * and `select` saves it, switches the visible scores and redraws the outline that joins the two
 * buttons. Each update compares the statistics' generation with the one last shown and follows the
 * leaderboards and dialogs, while `react` watches for a run of quick taps in a corner.
 */
#include "play/screen/EndlessScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/AlltimeStats.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "play/ui/Compose.h"
#include "play/ui/Confirm.h"
#include "play/ui/DiagramLine.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr std::string_view kStyleButtonImage = "assets/EndlessStyleButton.png";
constexpr std::string_view kCourseButtonImage = "assets/EndlessCourseButton.png";
constexpr int kMenuY = 280;
constexpr double kTitleY = 15;
constexpr double kScoreSpacingY = 2;
constexpr double kAlignLeftPadding = 4;
constexpr double kCornerRadius = 4;
constexpr double kSecretCornerSize = 50;
constexpr double kSecretTapSpan = 0.5;

}  // namespace

EndlessScreen::EndlessScreen(Ent& parent, AlltimeStats& alltimeStats, const std::optional<EndlessResult>& endlessResult)
    : GameScreen(parent),
      alltimeStats_(alltimeStats),
      menu_(*this, env().layout.fromLandY(kMenuY)),
      diagramLine_(std::make_shared<DiagramLine>(compose::kWhite, kCornerRadius)) {
    const Db& db = env().db;
    songId = "Theme";
    const double headerBottom = env().layout.headerInEndless ? addHeader("") : 0;
    addMenuButtons();
    addTitle(headerBottom);

    auto [styles, courses] = arrange(headerBottom);
    for (int i = 0; const auto& style : db.endlessLib.getStyles())
        addStyleButton(style, styles.first + styles.step * i++);
    for (int i = 0; const auto& course : db.endlessLib.getCourses()) {
        addCourseButton(course, courses.first + courses.step * i++);
    }
    diagramLine_->layer = 1;
    diagramLine_->visibleT = 1;
    visuals.push_back(diagramLine_);
    // Looks up both buttons and goes through the scores, so it comes after the loops that make
    // them.
    select(endlessId());

    if (endlessResult) {
        confirm_ = add<Confirm>();
        confirm_->show(nullptr, endlessResult->getDescription(db.lang),
                       {{.id = "ok", .text = db.lang.text("confirm_ok")}});
        diagramLine_->visible = false;
    } else {
        alltimeStats_.connectToSocialIfNotConnected();
    }
    refreshScoreTexts();
}

bool EndlessScreen::isThin() const {
    return env().layout.shape == Shape::PORTRAIT_THIN;
}

void EndlessScreen::addMenuButtons() {
    const Layout& layout = env().layout;
    const Lang& lang = env().db.lang;
    menu_.whenClick = [this](const std::string& id) { menu_onClick(id); };
    const auto play = menu_.addPushButton("play", lang.text("menu_play"));
    if (layout.shape == Shape::LANDSCAPE) {
        backButton_ = menu_.addPushButton("back", lang.text("menu_back"), Text::Align::LEFT);
        backButton_->pos = Point(20, layout.fromLandY(kMenuY));
        play->setY(backButton_->y());
    } else {
        backButton_ = menu_.addPushButton("back", lang.text("menu_back"));
        backButton_->pos.y += 10;
    }
    // Kept before the leaderboards button can push this one aside, so that its place across can be
    // put back.
    backButtonDefaultX_ = backButton_->x();

    leaderboardsButton_ = menu_.addImageButton("leaderboards", env().res.getImage("assets/LeaderboardsButton.png"), 33);
    leaderboardsButton_->pos = Point(layout.kPixelWidth - leaderboardsButton_->width() - 30, layout.kPixelHeight - 50);
    setLeaderboardsButtonActive(alltimeStats_.hasLeaderboards());
}

void EndlessScreen::addTitle(double headerBottom) {
    const auto title = compose::sprite(env().db, "assets/EndlessTitle.png");
    // With a header, the title straddles its lower edge: a bottom of 40 and a title 30 high give
    // 25.
    addCentered(title, headerBottom == 0 ? kTitleY : std::floor(headerBottom - title->height() / 2));
}

EndlessScreen::Arrangement EndlessScreen::arrange(double headerBottom) const {
    const Layout& layout = env().layout;
    const auto numStyles = static_cast<int>(env().db.endlessLib.getStyles().size());
    const auto numCourses = static_cast<int>(env().db.endlessLib.getCourses().size());
    const int styleWidth = env().res.getImage(kStyleButtonImage)->width();
    const ImagePtr courseImage = env().res.getImage(kCourseButtonImage);
    const int courseWidth = courseImage->width();

    if (isThin()) {
        // Two columns of the same height, at the edges.
        const double top = headerBottom + 60;
        // The picture holds two looks of the button, one above the other, so a button is half as
        // high; the 22 pixels leave room for the score. A picture 60 high gives a pitch of 52.
        const int coursePitch = courseImage->height() / 2 + 22;
        // The styles share the courses' total height: with three courses at 52 and two styles,
        // each style gets 156 / 2 = 78. The library has to hold a style, or this divides by zero.
        return {{Point(2, top), Point(0, coursePitch * numCourses / numStyles)},
                {Point(layout.kPixelWidth - courseWidth - 2, top), Point(0, coursePitch)}};
    }

    const auto row = [&](int count, int buttonWidth, int gap, double y) {
        const int pitch = buttonWidth + gap;
        // The gap after the last button doesn't count: three buttons of 80 with gaps of 20 take 3
        // * 100 - 20 = 280, and start at 60 on a width of 400.
        return Run{{centered(layout.kPixelWidth, count * pitch - gap), y}, Point(pitch, 0)};
    };
    const double top = headerBottom + layout.landOrPort(60, 50);
    return {row(numStyles, styleWidth, layout.fromLandX(layout.landOrPort(20, 10)), top),
            row(numCourses, courseWidth, layout.fromLandX(20), top + layout.landOrPort(110, 130))};
}

std::shared_ptr<Button> EndlessScreen::addChoiceButton(const std::string& id, std::string_view imagePath, Point at) {
    const ImagePtr image = env().res.getImage(imagePath);
    auto button = add<Button>();
    button->id = id;
    button->pos = at;
    button->addStackedMode("normal", image, image->height() / 2);
    return button;
}

void EndlessScreen::addStyleButton(const EndlessStyle& style, Point at) {
    constexpr Pixel kIconGrey = 0xFFB5B5B5;
    constexpr double kIconY = 10;
    const Db& db = env().db;
    const auto button = addChoiceButton(style.id, kStyleButtonImage, at);
    // The course is looked up when the click comes, so it is the one chosen by then and not the
    // one from construction.
    button->whenClick = [this](Button& clicked) { select({env().db.endlessLib, clicked.id, endlessId().courseId()}); };
    styleButtons_[style.id] = button;

    const auto iconImage = db.res.getImage("assets/" + style.iconAssetName)->clone();
    iconImage->replace(kIconGrey, compose::kWhite);
    const auto icon = std::make_shared<Sprite>(iconImage);
    const auto title = compose::label(db, "title_tall", style.name);
    const auto description = compose::paragraph(db, "large", style.description, Num::toInt(button->width()) - 10,
                                                isThin() ? Text::Align::LEFT : Text::Align::CENTER);
    const auto placeTexts = [&](double top) {
        title->setCapY(top);
        description->setCapY(title->bottomY() + 6);
    };
    icon->setY(kIconY);
    placeTexts(kIconY + icon->height() + 7);
    // On a thin screen, long text may come within 5 pixels of the button's bottom or run past it.
    // The icon then gives up its place, and the texts start where its top was.
    if (isThin() && description->bottomY() >= button->height() - 5) {
        icon->visible = false;
        placeTexts(kIconY);
    }

    button->mode()->overlays = {icon, title, description};
    for (const auto& overlay : button->mode()->overlays) {
        overlay->setX(isThin() ? kAlignLeftPadding : centered(button->width(), overlay->width()));
    }
}

void EndlessScreen::addCourseButton(const EndlessCourse& course, Point at) {
    const Db& db = env().db;
    const auto button = addChoiceButton(course.id, kCourseButtonImage, at);
    button->whenClick = [this](Button& clicked) { select({env().db.endlessLib, endlessId().styleId(), clicked.id}); };
    courseButtons_[course.id] = button;

    const auto picture = compose::sprite(db, "assets/" + course.buttonAssetName);
    picture->pos = {centered(button->width(), picture->width()), centered(button->height(), picture->height())};
    button->mode()->addOverlay(picture);

    // Each style gets its own text at the same spot under the course, and `select` shows just
    // those of the current style.
    for (const EndlessStyle& style : db.endlessLib.getStyles()) {
        const auto text = compose::paragraph(db, "regular", "", 0);
        text->setY(at.y + button->height() + kScoreSpacingY);
        visuals.push_back(text);
        // The middle is kept because the text's width changes with the score.
        scores_.push_back({text, {db.endlessLib, style.id, course.id}, std::floor(at.x + button->width() / 2)});
    }
}

EndlessId EndlessScreen::endlessId() const {
    return env().db.endlessLib.getEndlessIdFromString(env().settings.endlessIdStr().value_or(""));
}

void EndlessScreen::select(const EndlessId& id) {
    env().settings.setEndlessIdStr(id.toString());
    for (const Score& score : scores_) score.textField->visible = score.endlessId.styleId() == id.styleId();
    const auto placeOf = [](const Button& button) {
        return Rect(button.x(), button.y(), button.width(), button.height());
    };
    outline(placeOf(*styleButtons_.at(id.styleId())), placeOf(*courseButtons_.at(id.courseId())));
}

/// One loop round both buttons, with a neck across the gap between them.
void EndlessScreen::outline(const Rect& style, const Rect& course) {
    const auto trace = [&](std::initializer_list<Point> between) {
        // Starts a little past the corner and ends by going through it to the start again, so that
        // this corner lies inside the line and can be rounded like the others.
        const Point start = style.xy() + Point(kCornerRadius, 0);
        diagramLine_->clearPoints();
        diagramLine_->addPoint(start);
        for (const Point point : between) diagramLine_->addPoint(point);
        diagramLine_->addPoint(style.xy());
        diagramLine_->addPoint(start);
    };

    if (isThin()) {
        // How far the crossings stand from the buttons: a gap of 40 gives 20 - 8 = 12, which
        // leaves a neck of 40 - 24 = 16 pixels, four radii. In a gap under 16 the inset stays at
        // 0.
        const double inset = std::max(0.0, (course.x - style.r()) / 2 - 2 * kCornerRadius);
        // The top edge turns close to the lower button, and the bottom edge close to the higher
        // one. The other way round, the line would cross itself where the buttons are far apart in
        // height.
        const double x1 = style.y > course.y ? style.r() + inset : course.x - inset;
        const double x2 = style.y < course.y ? style.r() + inset : course.x - inset;
        const double right = course.r() - 2;
        trace({{x1, style.y},
               {x1, course.y},
               {right, course.y},
               {right, course.b()},
               {x2, course.b()},
               {x2, style.b()},
               style.bl()});
    } else {
        const double inset = (course.y - style.b()) / 2 - 2 * kCornerRadius;
        // The same on its side. If the style ends at 200, the course at 300 and the gap is 40, the
        // right edge turns 12 below the style and the left edge 12 above the course, with a neck
        // of 16 between them.
        const double y1 = style.r() < course.r() ? style.b() + inset : course.y - inset;
        const double y2 = course.r() < style.r() ? style.b() + inset : course.y - inset;
        trace({style.tr(), {style.r(), y1}, {course.r(), y1}, course.br(), course.bl(), {course.x, y2}, {style.x, y2}});
    }
}

const std::string& EndlessScreen::scoreText(const EndlessId& id) const {
    for (const Score& score : scores_) {
        if (score.endlessId.isEqual(id)) return score.textField->text();
    }
    throw Failure("No score is shown for " + id.toString());
}

void EndlessScreen::refreshScoreTexts() {
    for (const Score& score : scores_) {
        const auto entry = alltimeStats_.getRankedScore(score.endlessId.toLeaderboardId());
        std::string text = entry ? std::to_string(entry->score) : "";
        // Without an entry the field stays blank, and a rank of 0 or less shows the score alone.
        if (entry && entry->rank > 0) text += "\n" + env().db.lang.repl("endless_ranked").get(entry->rank);
        score.textField->setText(text);
        // Uses the width of the text just set, so it must follow `setText`.
        score.textField->setX(std::floor(score.centerX - score.textField->width() / 2));
    }
    // Marks these scores as shown, so that `update` leaves them alone until the statistics change.
    alltimeStatsGeneration_ = alltimeStats_.generation();
}

void EndlessScreen::setLeaderboardsButtonActive(bool active) {
    constexpr double kGap = 8;
    Button& back = *backButton_;
    Button& boards = *leaderboardsButton_;
    boards.setActive(active);
    back.setX(backButtonDefaultX_);
    if (!active || !back.worldRect().intersects(boards.worldRect())) return;

    // The two overlap, so they are centred as a pair with their bottoms level. On a width of 320,
    // buttons of 60 and 50 take 118 with the gap, so back goes to 101 and the leaderboards to 169.
    back.pos = {centered(env().layout.kPixelWidth, back.width() + kGap + boards.width()),
                boards.y() + boards.height() - back.height()};
    boards.setX(back.x() + back.width() + kGap);
}

void EndlessScreen::menu_onClick(const std::string& id) {
    if (id == "play") {
        env().gameTransition.fadeToEndlessDay(endlessId());
    } else if (id == "leaderboards") {
        alltimeStats_.showLeaderboards(endlessId().toLeaderboardId());
    } else {
        followLinkOrGoBack(id);
    }
}

void EndlessScreen::update() {
    if (alltimeStatsGeneration_ != alltimeStats_.generation()) refreshScoreTexts();
    const bool hasLeaderboards = alltimeStats_.hasLeaderboards();
    if (leaderboardsButton_->active() != hasLeaderboards) setLeaderboardsButtonActive(hasLeaderboards);
    diagramLine_->visible = !hasDialog();
}

bool EndlessScreen::hasDialog() const {
    // `confirm_` is kept and used again, so a dialog counts only while it is active.
    return std::ranges::any_of(children(),
                               [](const auto& child) { return child->active() && dynamic_cast<Dialog*>(child.get()); });
}

void EndlessScreen::react(Input& input) {
    const Pointer& pointer = input.getMainPointer();
    const Point at = pointer.worldPos;
    if (!pointer.justDown || at.y >= kSecretCornerSize || at.x < env().layout.kPixelWidth - kSecretCornerSize) return;

    const double now = env().clock.time();
    // The exchange stores this tap's time and gives back the previous one, so the half second is
    // measured between neighbouring taps and not from the first.
    const bool quick = now - std::exchange(resetAchievementsTapTime_, now) < kSecretTapSpan;
    // A slow tap counts as a new first one, at 0. The tenth tap of a quick run then brings the
    // count to 9 and asks.
    resetAchievementsTapCount_ = quick ? resetAchievementsTapCount_ + 1 : 0;
    if (resetAchievementsTapCount_ < kResetAchievementsTaps) return;
    resetAchievementsTapCount_ = 0;
    if (!hasDialog()) askToClearAchievements();
}

void EndlessScreen::askToClearAchievements() {
    // Static, so that the callback can use it without a capture and it still exists when the
    // answer comes.
    static const std::string kClearId = "clear-achievments";
    const auto onAnswer = [this](const std::string& answer) {
        if (answer == kClearId) alltimeStats_.clearAchievements();
    };
    if (!confirm_) confirm_ = add<Confirm>();
    confirm_->show(onAnswer, "Clear Achievements?",
                   {{.id = kClearId, .text = "CLEAR"}, {.id = "cancel", .text = env().db.lang.text("confirm_cancel")}});
}

}  // namespace kestrova
