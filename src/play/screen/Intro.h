#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "data/facts/FactSet.h"

namespace kestrova {

class Button;
class RevealTextEnt;
class Sprite;
class Xml;

/// Leafs through the picture pages of the introduction or of an ending. Each picture wipes in over the last, its text
/// types itself out, and then the button "next" appears.
class Intro : public Ent {
public:
    static constexpr int kImageW = 240;
    static constexpr int kImageH = 160;

    /// The pages must outlive it. With `allowSkip` a tap finishes any page but the first.
    Intro(Ent& parent, FactSet storyFacts, std::vector<const Xml*> pages, bool allowSkip);

    /// "next" was clicked on the last page.
    std::function<void()> whenDone;
    /// Of the pictures only.
    bool visible = true;

    /// Shows the page that is coming in, whole and at once.
    void endFlipNow();
    bool flipping() const { return stater_.isInState("flipping"); }
    const std::string& text() const;

    double width() const override;
    double height() const override;
    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void layOut();
    bool shouldShow(const Xml& page) const;
    void beginPage();
    void setPageText(const Xml& page);
    void setPageImage(const Xml& page);
    void stepFlip();
    void finishFlip();
    void nexButton_onClick();

    FactSet storyFacts_;
    std::vector<const Xml*> pages_;
    std::size_t pageIndex_ = 0;
    bool allowSkip_;
    double textCenterY_ = 0;
    /// The picture being left, or after a flip the current one.
    std::shared_ptr<Sprite> curSprite_;
    std::shared_ptr<Sprite> nexSprite_;
    std::shared_ptr<RevealTextEnt> textField_;
    std::shared_ptr<Button> nexButton_;
    Stater stater_;
};

}  // namespace kestrova
