#pragma once

#include <array>
#include <memory>

#include "app/Rand.h"
#include "app/ent/Ent.h"

namespace kestrova {

class Fill;

/// The white streaks that run down where the player has taken a paper from the window.
class TakeBursts : public Ent {
public:
    explicit TakeBursts(Ent& parent);

    /// Only the sound plays when all the bursts are busy.
    void add(Point worldCenter);

    void update() override;
    void draw(Drawer& drawer) override;

private:
    static constexpr double kDuration = 0.25;

    /// Runs from just above its band to just below it.
    struct Streak {
        Streak();
        void set(double newX, double length, double centerY);

        double x = 0;
        double h = 0;
        double bandTop = 0;
        double bandBottom = 0;
        std::shared_ptr<Fill> fill;
    };

    struct Burst {
        bool isAlive() const { return age < kDuration; }
        void spawn(Point center, Rand& rand);
        void update(double dt);

        double age = 0;
        std::array<Streak, 7> streaks;
    };

    std::array<Burst, 5> bursts_;
    Rand rand_;
};

}  // namespace kestrova
