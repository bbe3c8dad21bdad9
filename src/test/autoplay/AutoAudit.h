#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/ent/Drawer.h"
#include "app/vis/SoftwareRenderer.h"
#include "test/autoplay/AuditKind.h"
#include "test/autoplay/ImageGrid.h"

namespace kestrova {

class Layout;
class Trunk;

/// A contact sheet of one playthrough, for a person to look over: faces, papers and screenshots, a row to each day.
class AutoAudit {
public:
    AutoAudit(const Layout& layout, std::vector<AuditKind> kinds);

    const std::vector<AuditKind>& kinds() const { return kinds_; }
    bool hasKind(AuditKind::Type type) const;

    /// The image must not change afterwards.
    void addImage(ImagePtr image) { resultImageGrid_.add(std::move(image)); }
    /// Of the game alone, without the overlays of the automated run.
    void addScreenshot(Trunk& trunk);
    void advanceRow() { resultImageGrid_.advanceRow(); }

    /// Writes a PNG file, unless there is nothing to show. A sheet too large for one picture goes on in NAME-2.png,
    /// NAME-3.png and so on, cut between days where it can be. Throws when it cannot write.
    void save(const std::filesystem::path& filename) const;

private:
    std::vector<AuditKind> kinds_;
    int width_;
    int height_;
    Drawer drawer_;
    /// Made for the first screenshot: most playthroughs take none.
    std::optional<SoftwareRenderer> softwareRenderer_;
    ImageGrid resultImageGrid_;
};

}  // namespace kestrova
