/*
 * Advances a tree of entities frame by frame under synthetic input and renders what it shows.
 * Waits, gestures and clicks all come down to frame(), which hands the next input to the
 * subclass's update(). attachInput() has to come before the first frame or picture.
 */
#include "support/test/Driver.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Clock.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/plat/Layout.h"
#include "app/vis/Image.h"
#include "app/vis/SoftwareRenderer.h"
#include "play/ui/Button.h"

namespace kestrova {

Driver::~Driver() {
    // The delta is static, so a value left here would carry over to whatever runs next in the
    // process.
    Clock::fixedFrameDelta = 0;
}

void Driver::attachInput(const Layout& layout) {
    layout_ = &layout;
    autoInput_ = std::make_unique<AutoInput>(Rect(0, 0, layout.kPixelWidth, layout.kPixelHeight));
}

void Driver::frame() {
    update(autoInput_->stepAndGetInput());
}

void Driver::wait(double seconds) {
    for (int left = Num::roundToInt(seconds * AutoInput::kFixedFps); left > 0; --left) frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: at 20 frames a
    // second, 0.5 seconds allows ten frames and eleven tests.
    for (int left = Num::roundToInt(seconds * AutoInput::kFixedFps); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Driver::perform(const InputAction& action) {
    autoInput_->run(action);
    while (autoInput_->running()) frame();
}

void Driver::clickButton(std::string_view id) {
    for (const Button* button : findAll<Button>())
        if (button->id == id) return click(button->worldRect().center());
    throw Failure("Button not found: " + std::string(id));
}

void Driver::forEachActive(Ent& parent, const std::function<void(Ent&)>& visit) {
    for (const auto& child : parent.children()) {
        // An inactive entity hides its whole subtree.
        if (!child->active()) continue;
        visit(*child);
        forEachActive(*child, visit);
    }
}

std::shared_ptr<Image> Driver::picture() {
    SoftwareRenderer renderer(layout_->kPixelWidth, layout_->kPixelHeight, layout_->subpixelCount);
    renderer.renderFromQuadIter(draw());
    return renderer.image();
}

void Driver::shot(std::string_view name) {
    const auto image = picture();
    // The picture is already rendered by now, so the drawing code runs even when no file is
    // wanted.
    const char* folder = std::getenv("KESTROVA_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / (std::string(name) + ".png"), std::ios::binary) << image->toPng();
}

}  // namespace kestrova
