#pragma once

#include "app/Clock.h"
#include "play/ui/KineticScroll.h"

namespace kestrova {

class Ent;
class Input;
class Layout;
class Person;

/// How far the border view is scrolled on a screen that is narrower than it. The player drags and flicks it, and the
/// scenes send it to an edge or after a figure.
class BorderPan {
public:
    BorderPan(const Layout& layout, Ent& border, const Clock& clock);

    /// In whole game pixels.
    double x() const { return x_; }

    /// Renew it every frame. The offset is in border pixels.
    void followPersonForOneFrame(const Person& person, double offsetX);
    /// Glides to that edge, and bounces there.
    void panToSide(bool left);

    /// During a glide, where it is going.
    double makeStash() const;
    void restoreFromStash(double x) { x_ = x; }

    void update();
    void react(Input& input);

private:
    enum class Side { NONE, LEFT, RIGHT, BOUNCE_LEFT, BOUNCE_RIGHT };

    void follow();
    void coast();
    void glide();
    void bounce();
    bool isPastAnEdge() const { return x_ < 0 || x_ > maxX_; }
    void startBounce();

    const Layout& layout_;
    Ent& border_;
    const Clock& clock_;
    const double maxX_;
    KineticScroll kineticScroll_;
    double x_ = 0;

    Side wantSide_ = Side::NONE;
    double wantSideStartTime_ = 0;
    double wantSideVel_ = 0;
    /// -1 towards the left, 1 towards the right.
    double wantSideDir_ = 0;

    const Person* followPerson_ = nullptr;
    double followPersonOffsetX_ = 0;
    /// Dragging is ignored until it has run down.
    int followPersonCountdown_ = 0;
};

}  // namespace kestrova
