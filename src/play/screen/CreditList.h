#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ent/Ent.h"

namespace kestrova {

class Visual;
struct Node;

/// The lines and pictures of Credits.txt, one below the other. Wherever the list is moved, it shows only within a
/// fixed band of the screen.
class CreditList : public Ent {
public:
    /// `offscreenY` is how much of the list the band shows during a halt.
    CreditList(Ent& parent, double worldClipT, double worldClipB, double offscreenY,
               std::vector<std::string> availableLanguageCodes);

    /// Appends a line of the file, and those below it.
    void addNode(const Node& node);

    const std::vector<std::shared_ptr<Visual>>& visuals() const { return visuals_; }

    double width() const override { return buildWidth_; }
    double height() const override { return buildTop_; }
    void draw(Drawer& drawer) override;

private:
    struct Style;

    bool holds(std::string_view condition) const;
    void addText(std::string_view text, const Style& style);
    void addImage(const std::string& imageName);
    void append(std::shared_ptr<Visual> visual, double y);

    std::vector<std::shared_ptr<Visual>> visuals_;
    double buildTop_ = 0;
    double buildWidth_;
    double worldClipT_;
    std::shared_ptr<Rect> clipRect_;
    double offscreenY_;
    std::vector<std::string> availableLanguageCodes_;
};

}  // namespace kestrova
