#pragma once

#include <string>
#include <string_view>

#include "app/Clock.h"
#include "app/Unbug.h"
#include "app/ent/Ent.h"

namespace kestrova {

/// The root of an entity tree, with the three walks of a frame. It must not be destroyed from inside one of them.
class Trunk final : public Ent {
public:
    /// Without an environment the tree works all the same, but `env` throws.
    Trunk(const Clock& clock, const Unbug& unbug, EntEnv* env = nullptr);
    ~Trunk() override;

    /// Starts a frame by releasing the entities removed in the last one. Then: tweens, the entity, its children.
    void update() override;
    /// The exact reverse of the draw order, so that what is on top sees the input first.
    void react(Input& input) override;
    /// Parents before their children, earlier siblings before later ones.
    void draw(Drawer& drawer) override;

    /// Lets go of the removed entities. Never call it from inside an entity.
    void releaseRemoved();

    /// Traces a subtree, or the whole tree, one line to an entity.
    void debugLogTree(const Ent* ent = nullptr) const;

private:
    static bool wantProcess(const Ent* ent, int flags);

    void updateChildren(const Ent& parent);
    void reactChildren(const Ent& parent, Input& input);
    void drawChildren(const Ent& parent, Drawer& drawer);
    void logWalk(std::string_view title) const;
    void logVisit(const Ent& ent) const;

    const Clock& clock_;
    const Unbug& unbug_;
};

}  // namespace kestrova
