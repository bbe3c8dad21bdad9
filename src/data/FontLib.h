#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kestrova {

class Font;
class Lang;
class Res;

struct FontDef {
    std::string id;
    /// The base name of the font's files.
    std::string name;
    /// 0 leaves the font its own.
    int lineHeight = 0;
    std::shared_ptr<const Font> font;
};

/// The fonts of Fonts.xml, all loaded at once. They are shared, so a text keeps its font over a change of language.
class FontLib {
public:
    FontLib(const Res& res, const Lang& lang);

    /// Throws when there is no such font.
    const std::shared_ptr<const Font>& get(std::string_view fontId) const;
    const std::map<std::string, FontDef, std::less<>>& getAll() const { return fontDefs_; }

private:
    std::map<std::string, FontDef, std::less<>> fontDefs_;
};

}  // namespace kestrova
