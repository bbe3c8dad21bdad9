#pragma once

#include <memory>

#include "app/ent/Ent.h"

namespace kestrova {

class Fill;

enum class TutorHideDir { DOWN, LEFT, RIGHT };

/// A black panel over a part of the booth whose lesson has not come yet. It starts closed.
class TutorCover : public Ent {
public:
    /// With `maskInput`, nothing beneath the rectangle can be touched until the cover is fully open.
    TutorCover(Ent& parent, const Rect& rect, TutorHideDir hideDir, bool maskInput);

    /// 1 when closed, 0 when open.
    double coverT() const { return coverT_; }
    void setCoverT(double t);

    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override { return size_.x; }
    double height() const override { return size_.y; }

private:
    Point size_;
    TutorHideDir hideDir_;
    bool maskInput_;
    double coverT_ = 1;
    std::shared_ptr<Fill> fill_;
};

}  // namespace kestrova
