/*
 * Gathers the pictures of a playthrough in a grid and writes them out at the end as one or more
 * image files. Screenshots are rendered here first, while finished images go straight into the
 * same grid.
 */
#include "test/autoplay/AutoAudit.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ent/Trunk.h"
#include "app/plat/Layout.h"

namespace kestrova {

AutoAudit::AutoAudit(const Layout& layout, std::vector<AuditKind> kinds)
    : kinds_(std::move(kinds)), width_(layout.kPixelWidth), height_(layout.kPixelHeight) {}

bool AutoAudit::hasKind(AuditKind::Type type) const {
    return std::ranges::count(kinds_, type, &AuditKind::type) > 0;
}

void AutoAudit::addScreenshot(Trunk& trunk) {
    if (!softwareRenderer_) softwareRenderer_.emplace(width_, height_);
    trunk.draw(drawer_);
    softwareRenderer_->render(drawer_);
    drawer_.reset();
    // The renderer serves the next screenshot too, so the grid gets a copy of its own, which later
    // rendering cannot change.
    addImage(softwareRenderer_->image()->clone());
}

void AutoAudit::save(const std::filesystem::path& filename) const {
    if (!resultImageGrid_.hasImages()) return;
    const std::vector<ImageGrid> parts = resultImageGrid_.splitToFit(Image::kMaxPixelCount);
    for (size_t i = 0; i < parts.size(); ++i) {
        std::filesystem::path partName = filename;
        if (i > 0)
            partName.replace_filename(
                fmt::format("{}-{}{}", filename.stem().string(), i + 1, filename.extension().string()));
        parts[i].manualWrappedImage()->save(partName);
    }
}

}  // namespace kestrova
