#include "app/ent/Drawer.h"

#include <algorithm>
#include <utility>

namespace kestrova {

void Drawer::reset() {
    for (Layer& layer : layers_) layer.visuals.reset();
    layerCount_ = 0;
}

void Drawer::append(Point hostPos, std::shared_ptr<Visual> visual) {
    visual->hostPos = hostPos;
    visual->buildTiles();
    Layer& layer = getLayer(visual->layer);
    layer.visuals.push(std::move(visual));
}

Drawer::Layer& Drawer::getLayer(int id) {
    int index = 0;
    while (index < layerCount_ && layers_[index].id < id) ++index;
    if (index < layerCount_ && layers_[index].id == id) return layers_[index];

    // Taking the spare that last had this id keeps a large layer's pages with it from frame to frame.
    auto spare = std::ranges::find(layers_.begin() + layerCount_, layers_.end(), id, &Layer::id);
    if (spare == layers_.end()) {
        if (std::cmp_equal(layerCount_, layers_.size())) layers_.emplace_back();
        spare = layers_.end() - 1;
    }
    spare->id = id;
    std::rotate(layers_.begin() + index, spare, spare + 1);
    ++layerCount_;
    return layers_[index];
}

}  // namespace kestrova
