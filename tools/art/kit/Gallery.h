#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/Canvas.h"

namespace kestrova::art {

/// Words in a picture. A picture that calls this is drawn a second time, in German, for the German language pack.
/// Call it while drawing, never in the initialiser of a static. The game lets a pack's picture win on every layout,
/// so a picture with a phone or tablet variant must be wordless.
std::string_view tr(std::string_view english, std::string_view german);

/// One finished file.
struct Artwork {
    std::string path;  ///< Below the output folder: "assets/Desk.png", "loc/de/Desk.png".
    std::variant<Canvas, std::string> content;
};

/// The catalogue of everything that the tool makes. Nothing is drawn before `render`, which draws on several threads.
class Gallery {
public:
    using Draw = std::function<Canvas()>;
    using Write = std::function<std::string()>;

    /// Holds what every `Exhibit` of the program adds.
    static Gallery ofAllExhibits();

    /// `name` is the path below "assets/" without ".png": "Desk", "papers/RulesOuter". Throws when it is taken.
    void add(const std::string& name, Draw draw);
    /// Variants that stand in for the picture of the same name on one layout.
    void addPhone(const std::string& name, Draw draw);
    void addTablet(const std::string& name, Draw draw);
    /// A text that has to agree with a picture, such as an atlas's rectangles; `name` includes the extension.
    void addText(const std::string& name, Write write);

    /// Makes the files whose path below "assets/" holds a match of the regular expression, in order of that path.
    /// A failure names its picture.
    std::vector<Artwork> render(const std::string& pattern = "") const;

private:
    using Maker = std::variant<Draw, Write>;

    void enter(const std::string& file, Maker maker);
    std::vector<Artwork> make(const std::string& file) const;
    bool variesByLayout(const std::string& file) const;

    std::map<std::string, Maker> makers_;
};

/// Enters a source file's pictures into the catalogue. Define one at the end of the file's anonymous namespace:
///
///     const Exhibit kExhibit([](Gallery& gallery) { gallery.add("Desk", drawDesk); });
class Exhibit {
public:
    explicit Exhibit(void (*addPictures)(Gallery&));
};

}  // namespace kestrova::art
