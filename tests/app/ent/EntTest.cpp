/*
 * Grows small entity trees, runs whole frames over them and checks which entities were visited, in
 * what order, and how long they live. A frame walks the tree to update, to react and to draw, and
 * Probe notes these visits in the fixture's shared log. Its hooks let a test change the tree in
 * the middle of a walk. The later tests cover ownership, child order, collected quads and memory
 * use.
 */
#include "app/ent/Ent.h"

#include <gmock/gmock.h>

#include "app/Stater.h"
#include "app/Tweener.h"
#include "app/ent/GroupEnt.h"
#include "app/vis/Fill.h"
#include "support/app/AllocationCounter.h"
#include "support/app/BareTree.h"
#include "support/app/Expect.h"

namespace kestrova {
namespace {

/// Notes each visit in a shared log, and then runs the test's hook.
struct Probe : Ent {
    // The entity joins its parent in the base constructor, before log and the hooks are
    // initialised.
    Probe(Ent& parent, std::string name, std::string& log) : Ent(parent, std::move(name)), log(log) {}

    void update() override {
        // Stepped from within the walk, so that a state's callback can remove entities while the
        // tree is being updated.
        stater.step(BareTree::kFrameTime);
        visit("u", whenUpdate);
    }
    void react(Input&) override { visit("r", whenReact); }
    void draw(Drawer&) override { visit("d", nullptr); }

    void visit(const char* walk, const std::function<void()>& hook) {
        // The hook runs before the entry is written, so an entity that removes itself still leaves
        // its own entry behind.
        if (hook) hook();
        log += walk + name + " ";
    }

    std::string& log;
    Stater stater;
    std::function<void()> whenUpdate;
    std::function<void()> whenReact;
};

class EntTest : public testing::Test, public BareTree {
protected:
    std::shared_ptr<Probe> probe(Ent& parent, const char* name) { return parent.add<Probe>(name, log); }

    std::string loggedFrame() {
        log.clear();
        frame();
        return log;
    }

    std::string log;
};

TEST_F(EntTest, WalksFollowTheOrderAndTheFlags) {
    probe(trunk, "A");
    const auto b = probe(trunk, "B");
    probe(*b, "1");
    probe(*b, "2");
    // Updates and draws go parent first and in child order; reactions run backwards, children
    // before their parent, so what is drawn last reacts first. Clearing kFlagActive silences B's
    // whole branch, kFlagEnableReact stops the reactions of that branch, and kFlagChildrenReact
    // stops 1 and 2 but leaves rB. The first row clears nothing and gives the baseline.
    const std::pair<int, const char*> cases[] = {
        {0, "uA uB u1 u2 r2 r1 rB rA dA dB d1 d2 "},
        {Ent::kFlagActive, "uA rA dA "},
        {Ent::kFlagEnableUpdate, "uA r2 r1 rB rA dA dB d1 d2 "},
        {Ent::kFlagEnableReact, "uA uB u1 u2 rA dA dB d1 d2 "},
        {Ent::kFlagChildrenReact, "uA uB u1 u2 rB rA dA dB d1 d2 "},
    };
    for (const auto& [cleared, expected] : cases) {
        b->setFlag(cleared, false);
        EXPECT_EQ(loggedFrame(), expected);
        // Set back, so that each row differs from the baseline by one flag.
        b->setFlag(cleared, true);
    }
}

TEST_F(EntTest, RemovalSkipsTheNextSiblingOnceAndStopsTheParentsReaction) {
    const auto a = probe(trunk, "A");
    const auto b = probe(trunk, "B");
    probe(trunk, "C");
    // After A removes itself the walk goes on with C, so B and its child miss this one update, but
    // the child still reacts. When it then removes B, rB is missing, and drawing finds C alone.
    a->whenUpdate = [&] { a->removeFromParent(); };
    probe(*b, "1")->whenReact = [&] { b->removeFromParent(); };
    EXPECT_EQ(loggedFrame(), "uA uC rC r1 dC ");
}

TEST_F(EntTest, ChildrenStopReactingOnceOneOfThemHasClosedTheParent) {
    const std::function<void(Ent&)> ways[] = {
        [](Ent& dialog) { dialog.removeFromParent(); },
        [](Ent& dialog) { dialog.setActive(false); },
        [](Ent& dialog) { dialog.setFlagEnableReact(false); },
    };
    for (const auto& close : ways) {
        const auto dialog = probe(trunk, "D");
        probe(*dialog, "1");
        // 2 reacts before 1, since reactions run last to first; once it has closed the dialog, 1
        // must not be asked.
        probe(*dialog, "2")->whenReact = [&] { close(*dialog); };
        EXPECT_THAT(loggedFrame(), testing::AllOf(testing::HasSubstr("r2"), testing::Not(testing::HasSubstr("r1"))));
        // Two of the three ways leave the dialog in the trunk, where it would stay for the next
        // round.
        dialog->removeFromParent();
    }
}

TEST_F(EntTest, AnyCallbackMayRemoveAnyRelative) {
    using Action = std::function<void()>;
    // Four places a callback can run from, each tried with four victims: the parent, the entity
    // itself and a sibling on either side.
    const std::function<void(Probe&, Action)> hooks[] = {
        [](Probe& ent, Action action) { ent.whenUpdate = action; },
        [](Probe& ent, Action action) { ent.whenReact = action; },
        [](Probe& ent, Action action) { ent.tweener().tween([action](double) { action(); }, 1); },
        [](Probe& ent, Action action) { ent.stater.addState("s").onStep(action); },
    };
    for (const auto& install : hooks) {
        for (int victimIndex = 0; victimIndex < 4; ++victimIndex) {
            BareTree stage;
            Ent& parent = *probe(stage.trunk, "P");
            Ent* family[] = {&parent, probe(parent, "A").get(), probe(parent, "B").get(), probe(parent, "C").get()};
            // Weak here and in the action, because a strong pointer would keep the victim alive
            // and hide whether the tree lets go of it.
            const std::weak_ptr<Ent> victim = family[victimIndex]->weakSelf();
            install(*family[2]->self<Probe>(), [victim] {
                if (const auto ent = victim.lock()) ent->removeFromParent();
            });
            stage.frame();
            // A removed entity turns inactive at once but is kept through the frame, since a walk
            // may still be inside it; the next frame frees it.
            ASSERT_FALSE(victim.expired());
            EXPECT_FALSE(victim.lock()->active());
            stage.frame();
            EXPECT_TRUE(victim.expired());
        }
    }
}

TEST_F(EntTest, AConstructorIsAlreadyInTheTreeAndMayThrow) {
    struct Builder : Ent {
        Builder(Ent& parent, std::weak_ptr<Ent>& child, bool fail) : Ent(parent) {
            // Checked inside the constructor: self() and the parent's child list already work
            // before construction has finished.
            EXPECT_TRUE(activeInTree());
            EXPECT_EQ(parent.children().back(), self());
            child = add<Ent>();
            if (fail) throw Failure("no");
        }
    };
    std::weak_ptr<Ent> child;
    // The throw undoes the link to the trunk, and the child added before it is freed as well.
    EXPECT_THROW(trunk.add<Builder>(child, true), Failure);
    EXPECT_TRUE(trunk.children().empty());
    EXPECT_TRUE(child.expired());

    const auto builder = trunk.add<Builder>(child, false);
    EXPECT_EQ(child.lock()->parent(), builder.get());
    // Made directly instead of through add(), an entity is refused in its constructor.
    EXPECT_FAILURE(Ent stray(*builder, "stray"), "add()");
}

TEST_F(EntTest, ADroppedTreeFreesAllButWhatIsKept) {
    auto stage = std::make_unique<BareTree>();
    const std::weak_ptr<Ent> top = stage->trunk.add<Ent>();
    const std::weak_ptr<Ent> removed = stage->trunk.add<Ent>();
    // The strong pointers outlive the stage. kept then reports no parent rather than a dangling
    // one, and its own child stays attached to it.
    const auto kept = top.lock()->add<Ent>();
    const auto below = kept->add<Ent>();
    removed.lock()->removeFromParent();
    stage.reset();
    EXPECT_TRUE(top.expired() && removed.expired());
    EXPECT_FALSE(kept->parent());
    EXPECT_TRUE(below->removeFromParent());
}

TEST_F(EntTest, OnlyTheAddedEntityGetsTheTrunk) {
    const auto a = probe(trunk, "A");
    const auto early = probe(*a, "1");
    a->pos = {1, 2};
    early->pos = {10, 20};
    a->removeFromParent();
    // Added while A is out of the tree, 2 is not walked even after A returns; 1, added while A was
    // in it, is.
    probe(*a, "2");
    EXPECT_FALSE(early->activeInTree());

    EXPECT_TRUE(trunk.addChild(*a));
    // Refused because A is already there; the next call is refused because 1 is below A and would
    // close a cycle.
    EXPECT_FALSE(trunk.addChild(*a));
    EXPECT_FALSE(early->addChild(*a));
    EXPECT_EQ(loggedFrame(), "uA u1 r1 rA dA d1 ");
    // Positions add up along the path: 1 + 10 and 2 + 20.
    EXPECT_EQ(early->worldPos(), Point(11, 22));
    EXPECT_EQ(trunk.findDescendantEnt(early->guid()), early.get());
}

TEST_F(EntTest, ReordersChildren) {
    const auto a = probe(trunk, "A"), b = probe(trunk, "B"), c = probe(trunk, "C"), d = probe(trunk, "D");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { trunk.orderChildAfter(*a, *c); }, "BCAD"},   {[&] { trunk.orderChildAfter(*d, *a); }, "ADBC"},
        {[&] { trunk.orderChildAfter(*b, *b); }, "ABCD"},   {[&] { trunk.orderChildBefore(*c, *a); }, "CABD"},
        {[&] { trunk.orderChildBefore(*a, *d); }, "BCAD"},  {[&] { trunk.orderChildToEnd(*b); }, "ACDB"},
        {[&] { trunk.orderChildToBeginning(*d); }, "DABC"},
    };
    for (const auto& [reorder, expected] : cases) {
        // Brings the children back to ABCD, so no case depends on the one before.
        trunk.sortChildren([](const Ent& x, const Ent& y) { return x.name < y.name; });
        reorder();
        std::string order;
        for (const auto& child : trunk.children()) order += child->name;
        EXPECT_EQ(order, expected);
    }
    // A has no children, so being handed its siblings is an error and not a silent no-op.
    EXPECT_FAILURE(a->orderChildToEnd(*b), "Child not found: B (");
    EXPECT_FAILURE(a->orderChildBefore(*b, *c), "Children not found: B (");
}

TEST_F(EntTest, LogsTheTree) {
    trunk.add<Ent>("A")->add<Ent>("1");
    trunk.add<Ent>("B");
    const TraceCapture trace;
    trunk.debugLogTree();
    using testing::HasSubstr;
    // The bar in front of 1 is there because B still follows A; the last child of a level gets a
    // quote instead.
    EXPECT_THAT(trace.lines, testing::ElementsAre(HasSubstr("Trunk)"), HasSubstr("]  |--A"), HasSubstr("]  |   '--1"),
                                                  HasSubstr("]  '--B")));
}

std::shared_ptr<Fill> fillAt(double x, int layer) {
    auto fill = std::make_shared<Fill>(Color(), 2, 3);
    fill->pos.x = x;
    fill->layer = layer;
    return fill;
}

TEST_F(EntTest, QuadsComeByLayerAndOutliveTheirEntity) {
    auto group = trunk.add<GroupEnt>();
    group->pos.x = 100;
    // Quads come out by rising layer, and the two fills in layer -3 keep their list order: 102,
    // then 104. Each x is the group's 100 plus the fill's own.
    group->visuals = {fillAt(1, 2), fillAt(2, -3), fillAt(3, 0), fillAt(4, -3), fillAt(50, 0), fillAt(6, 9)};
    // A hidden fill yields no quad, while the one without tiles yields an invalid quad, the -1 at
    // the end.
    group->visuals[4]->visible = false;
    group->visuals[5]->tileCount = 0;
    // The width is 50 + 2, so the hidden fill counts for the bounds; they start at 0 although the
    // leftmost fill is at 1.
    EXPECT_EQ(group->localRect(), Rect(0, 0, 52, 3));
    frame();
    // The quads of the finished frame stay readable without the fills, and last until the next
    // frame.
    group->visuals.clear();

    std::vector<float> lefts;
    for (const Quad& quad : quads()) lefts.push_back(quad.valid ? quad.px : -1);
    EXPECT_THAT(lefts, testing::ElementsAre(102, 104, 103, 101, -1));
    frame();
    EXPECT_TRUE(quads().empty());
}

TEST_F(EntTest, AWarmFrameAllocatesNothing) {
    const AllocationCounter setUp;
    for (int i = 0; i < 600; ++i) trunk.add<GroupEnt>()->visuals = {fillAt(i, i % 2)};
    Ent& mover = *trunk.children().front();
    mover.tweener().tween([&](double t) { mover.pos.y = t; }, 10);
    Stater stater;
    stater.addState("slide").setInterpDuration(10).addTarget(prop::x(mover), 50).addTarget(prop::active(mover), true);
    stater.go("slide");
    // Lets buffers grow to their working size; the frames measured afterwards have to manage with
    // what is there.
    frame();
    // Shows that the counter counts, without which the zero below would mean nothing.
    EXPECT_GT(setUp.count(), 0u);

    const AllocationCounter warm;
    for (int i = 0; i < 3; ++i) {
        stater.step(kFrameTime);
        frame();
    }
    EXPECT_EQ(warm.count(), 0u);
}

}  // namespace
}  // namespace kestrova
