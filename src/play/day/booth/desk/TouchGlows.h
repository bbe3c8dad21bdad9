#pragma once

#include <array>
#include <memory>

#include "app/ent/Ent.h"

namespace kestrova {

class Frame;

/// The frames that light up around a link of a paper while a finger rests on it.
class TouchGlows : public Ent {
public:
    static constexpr int kNoGlow = -1;

    explicit TouchGlows(Ent& parent);

    /// The new glow's id, or `kNoGlow` when all are lit. No id is given twice.
    int createGlow(const Rect& worldRect);
    /// An id that is not lit does nothing.
    void destroyGlow(int touchGlowId);
    void destroyAll();

    void draw(Drawer& drawer) override;

private:
    static constexpr int kFree = 0;

    struct Glow {
        std::shared_ptr<Frame> frame;
        int id = kFree;
    };

    Glow* getFirstGlow(int id);

    std::array<Glow, 3> glows_;
    int idCounter_ = 1;
};

}  // namespace kestrova
