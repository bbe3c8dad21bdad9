#pragma once

#include <memory>
#include <vector>

#include "app/Geometry.h"
#include "app/PagedArray.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// Collects the visuals of one frame into layers, and keeps them alive until the next `reset`. A visual has one set of
/// tiles and one host position, so adding it twice in a frame shows it twice in the same place.
class Drawer {
public:
    struct Layer {
        int id = 0;
        PagedArray<std::shared_ptr<Visual>> visuals;
    };

    /// Starts a frame. The layers' memory is kept.
    void reset();

    /// Builds the visual's tiles and appends it to its layer. A null visual is skipped.
    template <class V>
    void add(Point hostPos, const std::shared_ptr<V>& visual, bool forceIfInvisible = false) {
        if (visual && (visual->visible || forceIfInvisible)) append(hostPos, visual);
    }

    template <class Visuals>
    void addMultiple(Point hostPos, const Visuals& visuals, bool forceIfInvisible = false) {
        for (const auto& visual : visuals) add(hostPos, visual, forceIfInvisible);
    }

    /// The layers of this frame, by ascending id. None of them is empty.
    int layerCount() const { return layerCount_; }
    const Layer& layer(int index) const { return layers_[index]; }

private:
    void append(Point hostPos, std::shared_ptr<Visual> visual);
    Layer& getLayer(int id);

    /// The layers in use come first; the rest are spares.
    std::vector<Layer> layers_;
    int layerCount_ = 0;
};

}  // namespace kestrova
