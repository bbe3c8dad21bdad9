/*
 * Builds an entity tree on made-up assets and moves it forward by hand. The helpers add an empty
 * database, block fonts and white pictures to the test's own files, and the constructor loads them
 * all. Each input method changes host and then takes a step, which passes host on to input and
 * lets the tree respond. Results come back as the bounds of the drawn quads or the names of the
 * sounds started.
 */
#include "support/play/WidgetStage.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/ent/QuadIter.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

class AnySound : public SoundTable {
public:
    // Makes up a definition the first time an id is asked for and returns the same one afterwards.
    // Nodes of a std::map do not move, so earlier pointers stay good as sounds are added.
    const SoundDef* get(std::string_view id) const override {
        return &sounds_.try_emplace(std::string(id), SoundDef{std::string(id)}).first->second;
    }
    // Names the file by the id, which is what lets takeSounds report ids.
    const std::string& nextFilename(const SoundDef& sound) override { return sound.id; }

private:
    mutable std::map<std::string, SoundDef> sounds_;
};

void addEmptyDatabase(std::vector<Archive::File>& files) {
    auto add = [&](const std::string& name, std::string text) {
        files.push_back({"assets/data/" + name, std::move(text)});
    };
    for (const char* name : {"UpperCase.txt", "Errors.txt", "Days.csv", "Endless.csv", "News.txt", "Nights.txt",
                             "Speeches.txt", "Travelers.txt"}) {
        add(name, "");
    }
    for (const char* name : {"Ends.xml", "Intro.xml", "Faces.xml", "Emblems.xml", "Paths.xml", "BorderAnim.xml",
                             "Bodies.xml", "TestScenarios.xml"}) {
        add(name, "<root/>");
    }
    add("Facts.xml", "<root><nations/><durations/><jobs/><districts/><vaccines/><purposes/><autopapers/>"
                     "<confiscations/><rulebook/><misc/><locs/><groups/></root>");
    add("Papers.xml", "<root><carousel/></root>");
    const std::string styleAndCourse = R"(<style id="" name="" desc="" icon="" button="" leaderboard="" bulletin=""/>)"
                                       R"(<course id="" name="" day="1" button="" leaderboard=""/>)";
    add("Endlesses.xml", "<root>" + styleAndCourse + styleAndCourse + "</root>");
    add("Text.xml", R"(<root><item id="wrap_hyphen"><t>-</t></item></root>)");
}

// The five fonts share one file, so text measures the same in each: three letters advance by 12
// and cover 11.
void addBlockFonts(std::vector<Archive::File>& files) {
    std::string fonts;
    for (const char* id : {"ui_large", "ui_regular", "small_tight", "title_tall", "digits"}) {
        fonts += fmt::format(R"(<font id="{}" file="block"/>)", id);
    }
    files.push_back({"assets/data/Fonts.xml", "<root>" + fonts + "</root>"});

    std::string chars;
    // Codes 32 to 126 are written as numeric references, so that quotes, "<" and "&" do not break
    // the XML: A becomes &#65;. The space goes by its name.
    for (int code = ' '; code <= '~'; ++code) {
        chars += fmt::format(
            R"(<char letter="{}" page="0" x="0" y="0" width="3" height="5" xoffset="0" yoffset="0" xadvance="4"/>)",
            code == ' ' ? "space" : fmt::format("&#{};", code));
    }
    files.push_back({"assets/fonts/block.fnt",
                     R"(<font><pages><page file="block.png"/></pages><chars>)" + chars + "</chars></font>"});
}

void addPictures(std::vector<Archive::File>& files) {
    // Tests measure widgets against these sizes, so changing one moves the bounds they expect.
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"fonts/block", 3, 5},      {"FacePalette", 1, 1},     {"PushButton", 100, 38},
        {"PushButtonRed", 100, 38}, {"PauseButton", 20, 38},   {"PauseButtonBlack", 20, 38},
        {"ScreenHeader", 60, 30},   {"WebpageButton", 30, 22}, {"TwitterButton", 30, 22},
        {"SpeechBubble", 18, 18},   {"HoverButton", 60, 40},   {"HoverArrow", 40, 30},
        {"CursorArrow", 8, 8},      {"CursorHand", 12, 12},    {"achievements/medal", 32, 32},
    };
    for (const auto& [name, width, height] : pictures) {
        files.push_back({fmt::format("assets/{}.png", name), Image(width, height).fill(Color::WHITE.toUInt()).toPng()});
    }
}

// The test's files stay ahead of the stage's in the list, and this order is all that tells two
// files of the same name apart.
std::vector<Archive::File> makeFiles(std::vector<Archive::File> files) {
    addEmptyDatabase(files);
    addBlockFonts(files);
    addPictures(files);
    return files;
}

}  // namespace

WidgetStage::WidgetStage(PlatformKind kind, std::vector<Archive::File> ownFiles, int screenWidth, int screenHeight)
    : res_(makeFiles(std::move(ownFiles))),
      db_(res_),
      store_(std::make_shared<PlatformDisk>()),
      settings_(store_, "en"),
      speaker_(audio_, std::make_unique<AnySound>()),
      layout(*TestDevice(kind, screenWidth, screenHeight).platform),
      input(Rect(0, 0, layout.kPixelWidth, layout.kPixelHeight)),
      env(db_, res_, settings_, layout, unbug_, speaker_, gameTransition, commandLine_) {
    // A clock's first update only starts it.
    step();
}

// The clock moves first, and the tree updates before it reacts, so input meets the widgets as they
// stand at the new time.
void WidgetStage::step(double dt) {
    env.clock.update(dt);
    input.update(host);
    env.trunk.update();
    env.trunk.react(input);
    speaker_.update();
}

void WidgetStage::runFor(double seconds) {
    constexpr double kStep = 0.01;
    // Counts steps instead of adding up times, whose rounding error could gain or lose one.
    // runFor(0.25) takes 25 steps.
    for (int steps = Num::roundToInt(seconds / kStep); steps > 0; --steps) step(kStep);
}

void WidgetStage::point(Point at, bool down) {
    // The pointer stays as it is set here, so later steps still see it there.
    host.hostPointers[0].worldPos = at;
    host.hostPointers[0].down = down;
    step();
}

// Press and release take a step each, because a single update would see only the later state.
void WidgetStage::click(Point at) {
    point(at, true);
    point(at, false);
}

void WidgetStage::key(Key key, bool down) {
    host.keyDowns[key] = down;
    step();
}

// Draws the tree as it stands into an emptied drawer, without a step, so looking does not move
// anything.
Rect WidgetStage::drawnBounds() {
    drawer_.reset();
    env.trunk.draw(drawer_);
    Rect bounds;
    QuadIter quads;
    for (quads.begin(drawer_); quads.hasNext();) {
        if (const Quad& quad = quads.next(); quad.valid) bounds.merge(Rect::bounds(quad.px, quad.py, quad.pr, quad.pb));
    }
    return bounds;
}

std::vector<std::string> WidgetStage::takeSounds() {
    return std::exchange(audio_->started, {});
}

}  // namespace kestrova
