#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Geometry.h"
#include "app/vis/Color.h"
#include "app/vis/Image.h"
#include "app/vis/Visual.h"

namespace kestrova {

class Atlas;

/// One piece that an atlas draws. Make it with `Atlas::addChip`; it then stays in the atlas for good.
class Chip : public Tinted {
public:
    explicit Chip(Atlas& atlas, int sourceIndex = -1);
    virtual ~Chip() = default;

    /// Where the origin lies, relative to the atlas and before its scale.
    double x = 0;
    double y = 0;
    bool visible = true;
    bool mirror = false;
    /// The point of the source that sits at (x, y). Each new source resets it to its centre.
    double originX = 0;
    double originY = 0;

    Atlas& atlas() const { return atlas_; }

    int sourceIndex() const { return sourceIndex_; }
    /// An index that names no source leaves the picture as it was.
    virtual void setSourceIndex(int index);
    /// Absent until a source has been selected.
    const std::optional<Rect>& sourceRect() const { return sourceRect_; }

    /// Before the atlas's scale.
    double width() const { return sourceRect_ ? sourceRect_->w : 0; }
    double height() const { return sourceRect_ ? sourceRect_->h : 0; }

private:
    Atlas& atlas_;
    int sourceIndex_ = -1;
    std::optional<Rect> sourceRect_;
};

/// Draws many small pieces of one image, those lower on the screen over those higher up.
class Atlas : public Visual {
public:
    struct Source {
        std::string name;
        Rect rect;
    };

    explicit Atlas(ImagePtr image);

    /// Applied to the position and size of every chip. Nothing shows until the owner sets it.
    double scale = 0;

    const ImagePtr& image() const { return image_; }

    /// A source's index is its position in the order of addition. Names need not be unique.
    void addSource(std::string name, const Rect& rect);
    const std::vector<Source>& sourceRects() const { return sourceRects_; }
    std::optional<Rect> getSourceRect(int sourceIndex) const;
    /// The indices of the sources whose names begin with the prefix. The first answer for a prefix stands, at the same
    /// address, for the life of the atlas.
    const std::vector<int>& getSequence(std::string_view prefix);

    /// Makes a `T(*this, args...)` and draws it from now on.
    template <class T = Chip, class... Args>
    std::shared_ptr<T> addChip(Args&&... args) {
        auto chip = std::make_shared<T>(*this, std::forward<Args>(args)...);
        chips_.push_back(chip);
        return chip;
    }
    std::shared_ptr<Chip> makeBasicChip(int sourceIndex) { return addChip(sourceIndex); }
    /// In the order in which they were last drawn.
    const std::vector<std::shared_ptr<Chip>>& chips() const { return chips_; }

    double width() const override { return 0; }
    double height() const override { return 0; }
    void buildTiles() override;

private:
    void sortChips();

    ImagePtr image_;
    std::vector<Source> sourceRects_;
    std::map<std::string, std::vector<int>, std::less<>> sequences_;
    std::vector<std::shared_ptr<Chip>> chips_;
};

}  // namespace kestrova
