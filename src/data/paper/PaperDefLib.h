#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Geometry.h"
#include "data/paper/PaperDef.h"

namespace kestrova {

class FactLib;

/// Papers that share one slot of the phone's carousel.
struct CarouselGroupDef {
    std::string id;
    bool tight = false;
    std::vector<std::string> paperIds;
};

/// How a stamp prints the date into its ink.
struct InkDef {
    std::string id;
    Point datePos;
    std::string dateFont;
    std::uint32_t dateColor = 0;
};

/// Papers.xml. Lookups give null for what it lacks; their results live as long as the library.
class PaperDefLib {
public:
    PaperDefLib(const Res& res, const FactLib& factLib);
    PaperDefLib(const PaperDefLib&) = delete;
    PaperDefLib& operator=(const PaperDefLib&) = delete;

    /// The last definition of that id that fits the nation. The empty nation fits all, on either side.
    const PaperDef* find(std::string_view id, std::string_view nation = {}) const;
    /// In file order.
    const std::vector<PaperDef>& defs() const { return defs_; }

    const InkDef* getInkDef(std::string_view id) const;
    const SoundsDef* getSoundsDef(std::string_view id) const;
    const CarouselGroupDef* getCarouselGroupDef(std::string_view paperId) const;
    /// The paper's own order, else that of "DEFAULT", else 0.
    int getCarouselForceSortOrder(std::string_view paperId) const;

private:
    void readCarousel(const Xml& carousel);

    SoundsDefs soundsDefs_;
    std::vector<PaperDef> defs_;
    std::map<std::string, InkDef, std::less<>> inkDefs_;
    std::vector<CarouselGroupDef> carouselGroups_;
    std::map<std::string, int, std::less<>> carouselForceOrders_;
};

}  // namespace kestrova
