/*
 * Runs a list of lessons in order, one at a time, with curLessonIndex_ as the record of progress.
 * update, react and draw forward to the lesson at that index, and an index past the end means that
 * the tutorial is over. The covers live in the booth and are added before the lessons, whose
 * scripts can refer to them.
 */
#include "play/day/booth/tutor/Tutor.h"

#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "play/day/booth/tutor/TutorCover.h"
#include "play/day/border/Border.h"

namespace kestrova {

Tutor::Tutor(Ent& parent, Booth& booth, Border& border) : Ent(parent), booth_(booth), border_(border) {
    addCovers();
    addLessons();
    for (const TutorLesson& lesson : lessons_) {
        if (lesson.script().showCover) lesson.script().showCover->setCoverT(0);
    }
    lessons_.front().begin();
}

void Tutor::addCovers() {
    constexpr double kHalfBulletinWidth = 75;

    const Layout& layout = env().layout;
    const Rect whole = booth_.localRect();
    // With the carousel centred on 160, this covers from 235 to the booth's right edge.
    const Rect beyondFocus = Rect::bounds(layout.carousel->cx() + kHalfBulletinWidth, 0, whole.r(), whole.b());
    boothCover_ = booth_.add<TutorCover>(whole, TutorHideDir::DOWN, true);
    carouselCover_ = booth_.add<TutorCover>(beyondFocus, TutorHideDir::RIGHT, false);
    rackCover_ = booth_.add<TutorCover>(*layout.rack, TutorHideDir::DOWN, true);

    booth_.orderChildBefore(*boothCover_, booth_.papersRootEnt());
    booth_.orderChildAfter(*carouselCover_, booth_.papersRootEnt());
    booth_.orderChildAfter(*rackCover_, *booth_.tutorGetRack());
}

// The running lesson is not asked to finish; what the lessons may hold is given back here
// directly, so a new kind of hold needs its own line.
void Tutor::abort() {
    for (const auto& cover : {boothCover_, carouselCover_, rackCover_}) cover->setCoverT(0);
    stampDesk().tutorAbort();
    carousel().setFlagEnableReact(true);
    border_.tutorBlockOuterBoothButton(false);
    setActive(false);
}

const TutorLesson* Tutor::curLesson() const {
    return curLessonIndex_ < lessons_.size() ? &lessons_[curLessonIndex_] : nullptr;
}

std::optional<std::vector<InputAction>> Tutor::autoActions() const {
    constexpr int kIdleFrames = 10;

    const TutorLesson* lesson = curLesson();
    if (!lesson || !lesson->script().forAuto) return std::nullopt;
    std::vector<InputAction> actions = lesson->script().forAuto();
    // An empty list becomes a wait of 10 frames, so the caller gets at least one action; no value
    // at all is kept for having no lesson or no forAuto.
    if (actions.empty()) actions.push_back(gesture::Wait{kIdleFrames});
    return actions;
}

// A lesson runs until its step returns false. Lessons whose begin returns false are skipped in the
// same frame: if 3 ends and 4 declines, 5 starts at once.
void Tutor::update() {
    if (curLesson() && lessons_[curLessonIndex_].step()) return;
    while (++curLessonIndex_ < lessons_.size()) {
        if (lessons_[curLessonIndex_].begin()) return;
    }
    setActive(false);
}

void Tutor::react(Input& input) {
    if (curLesson()) lessons_[curLessonIndex_].react(input);
}

void Tutor::draw(Drawer& drawer) {
    if (const TutorLesson* lesson = curLesson()) lesson->draw(worldPos(), drawer);
}

void Tutor::onReactBulletinPassthrough(Input& input) {
    const Paper* bulletin = bulletinPaper();
    if (!bulletin) return;
    DeskItem& item = *bulletin->deskItem;
    if (const Pointer* pointer = input.getPointerOver(item, item.worldRect())) item.carouselReactPointer(*pointer);
}

Point Tutor::centerOf(const Rect& rectInBooth) const {
    return booth_.pos + rectInBooth.center().floored();
}

Carousel& Tutor::carousel() const {
    return *booth_.tutorGetCarousel();
}

StampDesk& Tutor::stampDesk() const {
    return *carousel().tutorGetStampDesk();
}

Paper* Tutor::bulletinPaper() {
    // Asked for again on each call until the booth has one, then kept.
    if (!bulletinPaper_) bulletinPaper_ = booth_.tutorGetBulletinPaper();
    return bulletinPaper_.get();
}

}  // namespace kestrova
