#pragma once

#include <memory>
#include <vector>

#include "app/Geometry.h"

namespace kestrova {

class Carousel;
class CarouselSlotItem;
class Drawer;
class Sprite;

/// One arrangement of the rack's thumbnails, with x measured from the first. Slots have the carousel's numbers, so a
/// slot whose paper is still arriving has a number but no thumbnail.
class RackState {
public:
    /// Few slots stand side by side; many overlap to fit the width.
    void set(const Carousel& carousel, double availableWidth);
    void clear() { entries_.clear(); }
    bool needSync(const Carousel& carousel) const;

    /// Both give 0 while it is empty.
    int getSlotIndexForX(double x) const;
    double getXForSlotIndex(int slotIndex) const;

    /// The thumbnails stand on the baseline.
    void draw(Drawer& drawer, Point baselineWorldPos) const;
    /// The way from this arrangement to `next`, at the progress `t`.
    void drawTransition(Drawer& drawer, Point baselineWorldPos, const RackState& next, double t) const;

private:
    struct Entry {
        std::shared_ptr<Sprite> sprite;
        /// Shared, because an arrangement outlasts the papers that have left.
        std::shared_ptr<const CarouselSlotItem> slotItem;
        int slotIndex = 0;
        double x = 0;

        void draw(Drawer& drawer, Point footWorldPos) const;
    };

    void spread(double maxSlotStep);
    const Entry* find(const CarouselSlotItem& slotItem) const;

    /// By slot, and within a slot the tallest first.
    std::vector<Entry> entries_;
};

}  // namespace kestrova
