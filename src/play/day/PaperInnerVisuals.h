#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/Geometry.h"

namespace kestrova {

class BoothEnv;
class Image;
class Visual;
struct Mark;
struct PaperDef;

/// One open page of a paper, laid out from its marks and the booth's facts. Each visual is named "MARK#" and the index
/// of its mark. Building a page draws from the environment's generator, so no two builds need look alike.
struct PaperInnerVisuals {
    /// With a `touchTargetExpand` above 0 short fact texts are padded with blanks. Fonts drop the blanks around an
    /// unwrapped row, so what lets a finger hit such a field is the desk item's own margin around it.
    PaperInnerVisuals(BoothEnv& boothEnv, const PaperDef& def, int multiPaperIndex, int pageIndex,
                      double touchTargetExpand = 0);

    /// The page as one picture.
    std::shared_ptr<Image> toImage() const;

    /// Null for a name of another form, and for a page or a mark that does not exist.
    static const Mark* getMarkFromName(const PaperDef& paperDef, int pageIndex, std::string_view markName);

    /// Which of two fields is meant at `p`: -1 for `ra`, 1 for `rb`, 0 for a tie. It is not transitive, so it must
    /// never be handed to `std::sort`.
    static int compareProximity(Point p, const Rect& ra, const Rect& rb);

    /// The first existing page that shows the fact, or holds the link; -1 when there is none.
    static int autoGetPageIndexForFactId(const BoothEnv& boothEnv, const PaperDef& def, int multiPaperIndex,
                                         std::string_view factId);
    static int autoGetPageIndexWithLink(const BoothEnv& boothEnv, const PaperDef& def, int multiPaperIndex,
                                        std::string_view link);

    /// This page's own copy.
    std::shared_ptr<Image> backgroundImage;
    bool oddShape = false;
    std::vector<std::shared_ptr<Visual>> visuals;
};

}  // namespace kestrova
