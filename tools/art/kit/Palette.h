#pragma once

#include <cstdint>

namespace kestrova::art {

/// A pixel, 0xAARRGGBB with straight alpha.
using Argb = std::uint32_t;

constexpr Argb kClear = 0x00000000;
/// For what the game tints (glyphs, ticks). Everything else takes `kChalk`.
constexpr Argb kWhite = 0xFFFFFFFF;
/// On a paper's page this and `kMarkerRed` place marks and are painted out. Draw with `kSoot` there.
constexpr Argb kBlack = 0xFF000000;
constexpr Argb kMarkerRed = 0xFFFF0000;

/// Five tones of one material, from its deepest shadow to its highlight.
struct Ramp {
    Argb deep, dark, mid, light, pale;
};

constexpr Ramp kConcrete{0xFF26292A, 0xFF414748, 0xFF636B69, 0xFF8A918A, 0xFFB2B7AB};
constexpr Ramp kRiver{0xFF16241F, 0xFF263D35, 0xFF3D5C4E, 0xFF5F806A, 0xFF92AB8E};
constexpr Ramp kAmber{0xFF422A1C, 0xFF7D5425, 0xFFB9822F, 0xFFE0B04E, 0xFFF3DC96};
constexpr Ramp kStampRed{0xFF3A1412, 0xFF70201C, 0xFFB42B2B, 0xFFD0564A, 0xFFE59A84};
constexpr Ramp kSteel{0xFF1B2027, 0xFF303A45, 0xFF4F5E6B, 0xFF7B8D98, 0xFFAFBFC2};
constexpr Ramp kWood{0xFF241915, 0xFF3E2C22, 0xFF5E4431, 0xFF826246, 0xFFA88963};
constexpr Ramp kRust{0xFF331C16, 0xFF5C3020, 0xFF8A4A2B, 0xFFB06F42, 0xFFCF9C6C};
constexpr Ramp kOlive{0xFF22251A, 0xFF3C422B, 0xFF5C633E, 0xFF848A5C, 0xFFB1B385};
constexpr Ramp kNight{0xFF0E1118, 0xFF1A2130, 0xFF2B3850, 0xFF475A78, 0xFF7388A3};
constexpr Ramp kPlum{0xFF241722, 0xFF43293D, 0xFF69435C, 0xFF946B80, 0xFFC29FAA};
constexpr Ramp kPaper{0xFF6E6552, 0xFF9E947A, 0xFFC5BC9F, 0xFFDED6BA, 0xFFEFEDDC};
constexpr Ramp kSnow{0xFF66747F, 0xFF8C9BA3, 0xFFB2BEC1, 0xFFD2DAD8, 0xFFEBEFE9};
constexpr Ramp kSkin{0xFF45302A, 0xFF755344, 0xFFA67F64, 0xFFC8A585, 0xFFE2CAA8};

// Colours that the game's code also uses, so that a picture can match its texts and fills.
constexpr Argb kSoot = 0xFF191212;    ///< The darkest dark: shadows, silhouettes, the desk.
constexpr Argb kUmber = 0xFF322525;   ///< One step above soot.
constexpr Argb kInk = 0xFF574848;     ///< Print on papers, and the dark of a passport photo.
constexpr Argb kChalk = 0xFFE0E9C7;   ///< Light lines and labels.
constexpr Argb kMoss = 0xFF556855;    ///< Menu texts and lines.
constexpr Argb kSignal = 0xFFCC2E2E;  ///< Warnings in menus.

/// The colour `amount` (0 to 1) of the way from `from` to `to`. For deriving a tone, not for gradients.
Argb mix(Argb from, Argb to, double amount);

constexpr bool isVisible(Argb colour) {
    return colour >> 24 != 0;
}

constexpr Argb withAlpha(Argb colour, std::uint32_t alpha) {
    return (colour & 0x00FFFFFF) | alpha << 24;
}

}  // namespace kestrova::art
