#pragma once

#include <memory>
#include <vector>

#include "app/ent/Ent.h"

namespace kestrova {

class Visual;

/// An entity that only shows a list of visuals.
class GroupEnt : public Ent {
public:
    std::vector<std::shared_ptr<Visual>> visuals;

    explicit GroupEnt(Ent& parent, std::vector<std::shared_ptr<Visual>> visuals = {});

    void draw(Drawer& drawer) override;
    /// The size reaches to the far edges of the visuals, the invisible ones too.
    double width() const override;
    double height() const override;
};

}  // namespace kestrova
