#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/Stater.h"
#include "app/ent/Ent.h"

namespace kestrova {

class DeskItem;
class Sprite;
class Text;
class Visual;

/// The confiscation drawer, which rises out of the desk's edge with the day's policy on its back. Its contents are the
/// desk items in the FILER placement; they stay children of their own group and follow the drawer by themselves.
class Filer : public Ent {
public:
    Filer(Ent& parent, Ent& deskItemGroupEnt, std::string_view policyText);

    /// Each time that it starts to open.
    std::function<void()> whenOpened;

    /// True from the moment that it starts to open.
    bool open() const { return stater_.isInState("open"); }
    void setOpen(bool open);
    void closeIfOpen() { setOpen(false); }
    void openIfClosed() { setOpen(true); }
    /// A small jump, to show that a paper has gone in.
    void bumpIfClosed();

    /// How much of it shows when it is fully open.
    double openHeight() const { return openHeight_; }
    int getCount() const;
    /// Where the item lies, or would lie, relative to the drawer.
    Point getLocalSlotPos(const DeskItem& deskItem) const;

    bool autoIsOpen() const { return open(); }
    bool autoIsAnimating() const { return stater_.autoIsInterpolating(); }

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    /// Of the part that shows.
    double height() const override;

private:
    void addBack();
    void addPolicy(std::string_view policyText);
    void addCount();
    void addStates();
    double openT() const { return openT_; }
    void setOpenT(double t);
    void updateCount();
    void letContentsReact(Input& input);
    /// Counts the items in the drawer, up to but without `end`.
    int countBefore(const Ent* end) const;

    Ent& deskItemGroupEnt_;
    std::vector<std::shared_ptr<Visual>> visuals_;
    std::shared_ptr<Rect> clipRect_ = std::make_shared<Rect>(-1000, 0, 2000, 2000);
    std::shared_ptr<Sprite> backSprite_;
    /// Only on layouts that show a count.
    std::shared_ptr<Text> countText_;
    Stater stater_;
    double shiftY_ = 0;
    double openHeight_ = 0;
    double closedHeight_ = 0;
    double openT_ = 0;
    int prevCount_ = -1;
    double ignoreCloseSoundUntilTime_ = 0;
};

}  // namespace kestrova
