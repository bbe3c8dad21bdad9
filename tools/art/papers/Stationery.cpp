/*
 * Makes the paper goods that documents are built from: sheets with worn edges, false print, wavy
 * lines, signatures and forms. The free functions mostly return a Shape, which the caller colours;
 * where chance plays a part it comes from a seed. A Form draws its captions on the page at once
 * but keeps its markers in a list, and finish adds them to a copy.
 */
#include "papers/Stationery.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace kestrova::art {

Canvas paperStock(int width, int height, const Shape& outline, Argb colour, int seed) {
    Canvas sheet(width, height);
    sheet.fill(outline, colour);
    sheet.fill(outline.border(7).blotched(0.3, 9, 9, seed).dithered(0.5), mix(colour, kWood.mid, 0.09));
    sheet.fill(outline.speckled(0.008, seed), mix(colour, kWood.mid, 0.1));
    sheet.fill(outline.border(), mix(colour, kChalk, 0.3));
    // The dark rims come last because they must cover part of the pale border laid just before.
    return sheet.fill(outline.rim(1, 0) | outline.rim(0, 1), mix(colour, kSoot, 0.28));
}

Canvas paperStock(int width, int height, Argb colour, int seed) {
    return paperStock(width, height, rect(0, 0, width, height), colour, seed);
}

// Lays words of 3 to 9 times the thickness, with a gap of 1 + thickness / 2, and ends each row up
// to a quarter of the width short. The pitch must be above zero, or the rows never advance.
Shape smallPrint(Box area, int pitch, int thickness, int seed) {
    Dice dice(seed);
    Shape print;
    for (int y = area.y; y + thickness <= area.bottom(); y += pitch) {
        const int end = area.right() - dice.between(0, area.w / 4);
        for (int x = area.x; x < end;) {
            const int word = dice.between(3, 9) * thickness;
            print |= rect(x, y, std::min(word, end - x), thickness);
            x += word + 1 + thickness / 2;
        }
    }
    return print;
}

Shape ripple(int x, int y, int length, double wavelength, double height, int width) {
    const int reach = static_cast<int>(std::ceil(height));
    return Shape({x, y - reach, length, 2 * reach + width + 1}, [=](int px, int py) {
        const long crest = y + std::lround(height * std::sin((px - x) * 2 * std::numbers::pi / wavelength));
        return py >= crest && py < crest + width;
    });
}

Shape signature(int x, int y, int length, int seed) {
    Dice dice(seed);
    Points pen{{x, y + 2}, {x + 4, y - 7}, {x + 2, y + 3}};
    for (int along = 6; along < length; along += 3) {
        const int swing = dice.between(0, 3);
        // The step of 3 flips between even and odd, so 6, 9, 12 go up, down, up.
        pen.emplace_back(x + along, along % 2 ? y + 1 : y - swing);
    }
    return curve(pen);
}

Shape dashedFrame(Box box) {
    return rect(box).border().striped(1, 1, 4, 2);
}

std::string wrapped(Type type, std::string_view text, int width) {
    std::istringstream words{std::string(text)};
    std::string finished;
    std::string row;
    for (std::string word; words >> word;) {
        const std::string longer = row.empty() ? word : row + ' ' + word;
        // A word wider than `width` still gets a row of its own. Line breaks already in the text
        // count as plain spaces.
        if (row.empty() || textWidth(type, longer) <= width) {
            row = longer;
        } else {
            finished += row + '\n';
            row = word;
        }
    }
    return finished + row;
}

void Form::value(int x, int y) {
    markers_.push_back({x, y, kBlack});
}

void Form::beside(std::string_view caption, int x, int valueX, int y) {
    page.text(Type::Tiny, caption, x, y - 4, captionColour_);
    value(valueX, y);
}

void Form::below(std::string_view caption, int x, int y, int width) {
    page.text(Type::Tiny, caption, x, y - 13, captionColour_);
    page.tint(rect(x, y + 3, width, 1).striped(1, 0, 2), captionColour_, 0.6);
    value(x, y);
}

void Form::picture(int x, int y) {
    markers_.push_back({x, y, kMarkerRed});
}

void Form::photograph(int x, int y) {
    // The frame starts one pixel outside the picture, which leaves 40 by 48 inside its 42 by 50.
    page.rect(x - 1, y - 1, 42, 50, captionColour_);
    picture(x, y);
}

void Form::sealPlace(Box place) {
    page.tint(dashedFrame(place), captionColour_, 0.55);
}

Canvas Form::finish() const {
    // Markers go onto a copy after everything else, so no caption or line can cover them and the
    // form can still be added to.
    Canvas marked = page;
    for (const Marker& marker : markers_) marked.dot(marker.x, marker.y, marker.colour);
    return marked;
}

}  // namespace kestrova::art
