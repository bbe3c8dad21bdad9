#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ent/Ent.h"
#include "app/ent/InputAction.h"
#include "play/day/booth/tutor/TutorLesson.h"

namespace kestrova {

class Booth;
class Border;
class Carousel;
class Paper;
class StampDesk;

/// The wordless tutorial of the first day on a phone. It runs its lessons one after another, holds each control back
/// until its lesson comes, and switches itself off after the last.
class Tutor : public Ent {
public:
    /// The parent is the booth's. Add the tutor after the booth and the border, so that it reacts before them.
    Tutor(Ent& parent, Booth& booth, Border& border);

    /// Ends the tutorial, and gives back every control that it was holding.
    void abort();

    /// Null after the last one.
    const TutorLesson* curLesson() const;
    std::size_t curLessonIndex() const { return curLessonIndex_; }
    /// What the automated player should do next. None when it should simply play.
    std::optional<std::vector<InputAction>> autoActions() const;

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void addCovers();
    void addLessons();
    void onReactBulletinPassthrough(Input& input);

    TutorLesson::Script waitForTheDay();
    TutorLesson::Script pageThroughBulletin();
    TutorLesson::Script swipeCarousel();
    TutorLesson::Script tapRack();
    TutorLesson::Script callTraveler();
    TutorLesson::Script waitForPapers();
    TutorLesson::Script takePapers();
    TutorLesson::Script waitForChain();
    TutorLesson::Script openStampDesk();
    TutorLesson::Script dragPassport();
    TutorLesson::Script stampPassport();
    TutorLesson::Script closeStampDesk();

    /// The middle of a rectangle of the booth, as the tutor's parent sees it.
    Point centerOf(const Rect& rectInBooth) const;
    Carousel& carousel() const;
    StampDesk& stampDesk() const;
    /// Null when the day has no bulletin.
    Paper* bulletinPaper();

    Booth& booth_;
    Border& border_;
    std::shared_ptr<TutorCover> boothCover_;
    std::shared_ptr<TutorCover> carouselCover_;
    std::shared_ptr<TutorCover> rackCover_;
    std::shared_ptr<Paper> bulletinPaper_;
    std::vector<TutorLesson> lessons_;
    std::size_t curLessonIndex_ = 0;
};

}  // namespace kestrova
