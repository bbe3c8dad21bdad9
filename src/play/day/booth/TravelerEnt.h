#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "app/vis/Image.h"

namespace kestrova {

class RifleButt;
class Sprite;
class Traveler;

/// The traveller as he is seen through the window. He walks in as a swaying shadow, is lit once he stands at the
/// counter, breathes, and walks out to one side or is knocked to the floor.
class TravelerEnt : public Ent {
public:
    /// Only at the centre can he be seen.
    enum class Position { LEFT, CENTER, RIGHT, FLOOR };

    /// `boothWidth` is the width of the wall that he crosses.
    TravelerEnt(Ent& parent, double boothWidth);
    ~TravelerEnt() override;

    /// Puts him out of sight, on the side from which he will enter.
    void setTraveler(std::shared_ptr<const Traveler> traveler);
    void walkToPosition(Position target);
    void snapToPosition(Position target);
    void reset();

    /// Changes when a walk ends.
    Position position() const { return position_; }
    bool walking() const { return position_ != targetPosition_; }
    bool visible() const { return visible_; }

    /// 1 when the shutter is open. Behind the closed part of it he is a silhouette.
    double shutterOpenT() const { return shutterOpenT_; }
    void setShutterOpenT(double t);
    /// From 0, a shadow, to 1, fully lit.
    double bodyLightT() const { return bodyLightT_; }
    void setBodyLightT(double t);

    /// Follows his height and his breathing.
    double getBodyOffsetY() const;
    Point getBodyPosInWorld(Point entWorldPos) const { return entWorldPos + Point(0, getBodyOffsetY()); }

    void update() override;
    void draw(Drawer& drawer) override;
    /// For the shutter, right after it has drawn its shadow.
    void drawInFrontOfShutterShadow(Drawer& drawer);

private:
    /// The figure in one flat colour, with a head that turns by itself.
    class Body {
    public:
        explicit Body(Pixel color);

        void setTraveler(const Traveler& traveler);
        void setAffine(const Affine& bodyAffine, const Affine& headAffine);
        void setAffineIdentity();
        void setClip(const std::shared_ptr<Rect>& clip);
        double height();
        void draw(Point worldPos, Drawer& drawer);

    private:
        void bakeIfPending();

        /// Of the body and the head. Baking is costly, so it waits until the figure is really drawn.
        std::optional<std::pair<Affine, Affine>> pendingAffines_;
        Pixel color_;
        ImagePtr bodyImage_;
        ImagePtr headImage_;
        std::shared_ptr<Sprite> bodySprite_;
        std::shared_ptr<Sprite> headSprite_;
    };

    struct Pose {
        Point bodyPos;
        double bodyAngle = 0;
        double bodyScaleX = 1;
        double headAngle = 0;
        double headScaleX = 1;
        double headShift = 0;
        double light = 1;
    };

    void addStates();
    void beginWalk();
    void arrive();
    void breathe();
    void setWalkT(double t);
    Pose walkingPose(double t) const;
    Pose fallingPose(double t) const;
    void applyPose(const Pose& pose);

    double boothWidth_;
    std::shared_ptr<const Traveler> traveler_;
    Position position_ = Position::LEFT;
    Position targetPosition_ = Position::LEFT;
    bool visible_ = false;
    double bodyLightT_ = 0;
    double shutterOpenT_ = 1;
    double breatheTime_ = 0;
    double breatheOffsetY_ = 0;

    std::shared_ptr<Sprite> colorSprite_;
    Body shadowBody_;
    Body shutterBody_;
    std::shared_ptr<Rect> shutterBodyClip_;
    bool shutterBodyVisible_ = false;
    std::unique_ptr<RifleButt> rifleButt_;
    Stater stater_;
};

}  // namespace kestrova
