#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/Geometry.h"

namespace kestrova {

class Drawer;
class Input;
class Trunk;
class Tweener;
struct EntEnv;

/// A node of the entity tree: everything that is seen or touched is one. Each frame the Trunk walks the tree to
/// update, to react to input and to draw.
///
/// Entities are made only by `parent.add<Foo>(args...)`, which calls `Foo(parent, args...)`. Inside that constructor
/// the entity is already in the tree, so `env`, `add` and `weakSelf` work. A parent owns its children. A removed entity
/// lives at least until the frame is over, so it is safe to remove any entity from any callback.
class Ent {
public:
    /// The entity and its subtree take part in the walks at all.
    static constexpr int kFlagActive = 1;
    /// The entity and its subtree react.
    static constexpr int kFlagEnableReact = 4;
    /// The children react, before the entity itself.
    static constexpr int kFlagChildrenReact = 8;
    /// The entity and its subtree update, and step their tweens.
    static constexpr int kFlagEnableUpdate = 16;

    /// For logs and lookups by tests.
    std::string name;
    int flags = kFlagActive | kFlagEnableReact | kFlagChildrenReact | kFlagEnableUpdate;
    /// Relative to the parent.
    Point pos;

    explicit Ent(Ent& parent, std::string name = {});
    Ent(const Ent&) = delete;
    Ent& operator=(const Ent&) = delete;
    virtual ~Ent();

    /// Makes a T as the last child. When its constructor throws, the tree is left without it.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args);

    /// This entity, as the T that it is.
    template <class T = Ent>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(self_.lock());
    }
    template <class T = Ent>
    std::weak_ptr<T> weakSelf() {
        return self<T>();
    }

    virtual void update() {}
    virtual void react(Input&) {}
    virtual void draw(Drawer&) {}
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }

    /// The services of the tree. Still there after the entity has been removed.
    EntEnv& env() const;
    /// Made on first use, and stepped just before the entity's own update.
    Tweener& tweener();
    /// Never reused within a run.
    uint32_t guid() const { return guid_; }
    std::string debugName() const;

    bool hasFlag(int flag) const { return (flags & flag) == flag; }
    void setFlag(int flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
    /// False for a removed entity, whatever its flag says.
    bool active() const { return hasFlag(kFlagActive) && hasTrunk_; }
    void setActive(bool on) { setFlag(kFlagActive, on); }
    /// This entity and all its ancestors are active.
    bool activeInTree() const;
    bool flagEnableReact() const { return hasFlag(kFlagEnableReact); }
    void setFlagEnableReact(bool on) { setFlag(kFlagEnableReact, on); }

    double x() const { return pos.x; }
    double y() const { return pos.y; }
    void setX(double x) { pos.x = x; }
    void setY(double y) { pos.y = y; }
    Point worldPos() const;
    virtual Rect worldRect() const;
    Rect localRect() const;
    [[nodiscard]] Point convertLocalToParent(Point point) const;
    [[nodiscard]] Point convertLocalToWorld(Point point) const;
    [[nodiscard]] Point convertWorldToLocal(Point point) const;

    /// Null for the trunk and for a removed entity.
    Ent* parent() const { return parent_; }
    /// Null for a removed entity, but not for its descendants.
    Trunk* trunk() const;
    /// In update and draw order. Walk it with a SafeChildIter where it may change meanwhile.
    const std::vector<std::shared_ptr<Ent>>& children() const { return children_; }
    /// -1 when it is not a child.
    int getChildIndex(const Ent& child) const;
    bool isLastInParent() const { return !parent_ || parent_->children_.back().get() == this; }
    /// This entity or the first below it with that guid; null when there is none.
    Ent* findDescendantEnt(uint32_t findGuid);

    /// Moves an entity here, as the last child. False when it is a child already, or an ancestor. An override also
    /// sees each new child, at a time when only its Ent part has been constructed.
    virtual bool addChild(Ent& ent);
    /// False when it is not a child.
    bool removeChild(Ent& ent);
    bool removeFromParent();

    /// These throw when an entity is not a child.
    void orderChildToBeginning(Ent& ent);
    void orderChildToEnd(Ent& ent);
    /// Puts `child` directly behind `beforeEnt` in the list, so that it draws just above it.
    void orderChildAfter(Ent& child, Ent& beforeEnt);
    /// Puts `child` directly in front of `afterEnt` in the list, so that it draws just beneath it.
    void orderChildBefore(Ent& child, Ent& afterEnt);
    /// A stable sort. `goesFirst` must be a strict weak order, like `<`.
    void sortChildren(const std::function<bool(const Ent&, const Ent&)>& goesFirst);

private:
    friend class Trunk;

    /// What the entities of one tree share. It outlives the trunk for as long as anyone keeps one of them.
    struct Tree {
        Trunk* trunk = nullptr;
        EntEnv* env = nullptr;
        std::vector<std::shared_ptr<Ent>> removed;
    };

    /// Room for a T that can be owned before the T is in it.
    template <class T>
    struct Storage {
        Storage() {}
        ~Storage() {
            if (ent) ent->~Ent();
        }
        Ent* ent = nullptr;
        alignas(T) std::byte bytes[sizeof(T)];
    };

    /// While it lives, tells the Ent constructor who owns the memory that it is constructing in.
    class Birth {
    public:
        Birth(std::shared_ptr<void> owner, std::span<const std::byte> memory);
        Birth(const Birth&) = delete;
        Birth& operator=(const Birth&) = delete;
        ~Birth();

        static std::shared_ptr<Ent> claim(Ent& ent);

    private:
        static thread_local Birth* current_;

        Birth* outer_;
        std::shared_ptr<void> owner_;
        std::span<const std::byte> memory_;
    };

    explicit Ent(std::shared_ptr<Tree> tree);

    void joinTree(const std::shared_ptr<Tree>& tree);
    std::shared_ptr<Ent> detachChild(int index);
    void releaseChildren();
    int requireChildIndex(const Ent& child) const;
    void requireChildren(const Ent& first, const Ent& second) const;
    void moveChild(int from, int to);

    Ent* parent_ = nullptr;
    bool hasTrunk_ = false;
    uint32_t guid_;
    std::vector<std::shared_ptr<Ent>> children_;
    std::unique_ptr<Tweener> tweener_;
    std::shared_ptr<Tree> tree_;
    std::weak_ptr<Ent> self_;
};

template <class T, class... Args>
std::shared_ptr<T> Ent::add(Args&&... args) {
    static_assert(std::is_base_of_v<Ent, T>);
    auto storage = std::make_shared<Storage<T>>();
    const Birth birth(storage, storage->bytes);
    T* ent = new (storage->bytes) T(*this, std::forward<Args>(args)...);
    storage->ent = ent;
    return std::shared_ptr<T>(std::move(storage), ent);
}

inline Point Ent::worldPos() const {
    Point sum = pos;
    for (const Ent* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        sum.x += ancestor->pos.x;
        sum.y += ancestor->pos.y;
    }
    return sum;
}

}  // namespace kestrova
