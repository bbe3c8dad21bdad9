#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Geometry.h"
#include "data/paper/DeskItemData.h"
#include "data/paper/PageDef.h"

namespace kestrova {

class Speaker;

/// The sounds of handling one kind of paper. Playing one that the set lacks does nothing.
struct SoundsDef {
    explicit SoundsDef(const Xml& element);

    std::string id;
    std::optional<std::string> dragStart;
    std::optional<std::string> dragStop;
    std::optional<std::string> drop;
    std::optional<std::string> toTop;
    std::optional<std::string> turnPage;

    static void play(Speaker& speaker, const std::optional<std::string>& soundId);
    void playDragStart(Speaker& speaker) const { play(speaker, dragStart); }
    void playDragStop(Speaker& speaker) const { play(speaker, dragStop); }
    void playDrop(Speaker& speaker) const { play(speaker, drop); }
    void playToTop(Speaker& speaker) const { play(speaker, toTop); }
    void playTurnPage(Speaker& speaker) const { play(speaker, turnPage); }
};

using SoundsDefs = std::map<std::string, SoundsDef, std::less<>>;

struct IdAndIndex {
    std::string id;
    int index = 0;

    bool operator==(const IdAndIndex&) const = default;
};

/// How a paper looks and behaves on the desk. What it says is a matter of its facts.
struct PaperDef {
    static constexpr double kOuterImageScale = 0.5;
    static constexpr double kOuterImageRotationDegreesMax = 30;

    /// `factStay` is the paper's stay in the fact library. Throws when the paper's sound set is not in `soundsDefs`,
    /// which must outlive the definition.
    PaperDef(const Xml& element, std::string_view factStay, const SoundsDefs& soundsDefs);

    std::string id;
    /// Empty when the paper fits every nation.
    std::string nation;
    std::vector<PageDef> pages;
    std::string outerImageName;
    /// Only papers that can hang on the wall have one.
    std::optional<std::string> mountImageName;
    /// What the traveller hands over when he is given this paper.
    std::optional<std::string> tradeForPaperId;
    /// Never null.
    const SoundsDef* sounds = nullptr;
    Reveal reveal;
    Stay stay = Stay::NONE;
    FilerType filerType = FilerType::NONE;
    std::optional<Point> visaCenter;
    bool hasDockPoint = false;
    bool fromTraveler = false;
    bool stampable = false;
    bool inspectable = true;
    bool rotateOuter = true;
    /// The open paper is hit only where its picture is not transparent.
    bool oddShape = false;
    /// The phone's claw may lift it.
    bool canPinch = false;

    static Reveal getReveal(std::string_view text);
    /// The id of a repeated paper: "Passport" for index 0, then "Passport_1" and so on.
    static std::string makeIdWithIndex(std::string_view paperId, int index);
    static IdAndIndex getIdAndIndex(std::string_view idWithIndex);

    bool isMountable() const { return mountImageName.has_value(); }
    std::shared_ptr<const Image> getOuterImage(const Res& res) const;
    /// Null when the paper is not mountable.
    std::shared_ptr<const Image> getMountImage(const Res& res) const;
    /// The paper on the counter: halved, turned by `angle` radians and shadowed, unless it docks or hangs.
    std::shared_ptr<const Image> generateRotatedOuterImage(const Res& res, double angle) const;

    /// -1 when there is no such page.
    int findPageIndex(std::string_view pageId) const;
    const Mark* findMarkWithText(std::string_view text) const;
};

}  // namespace kestrova
