/*
 * Cuts text into rows and pieces without copying: the results are views into the caller's text,
 * which must outlive them.
 */
#include "kit/TextGrid.h"

#include <algorithm>

namespace kestrova::art {

std::vector<std::string_view> gridRows(std::string_view grid) {
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<std::string_view> rows;
    for (std::string_view row : splitAt(grid, '\n')) {
        const std::size_t first = row.find_first_not_of(kBlanks);
        // A row of nothing but blanks has no first character, so it is dropped here.
        if (first != std::string_view::npos)
            rows.push_back(row.substr(first, row.find_last_not_of(kBlanks) - first + 1));
    }
    return rows;
}

int gridWidth(const std::vector<std::string_view>& rows) {
    std::size_t width = 0;
    for (std::string_view row : rows) width = std::max(width, row.size());
    return static_cast<int>(width);
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so "a b " gives "a", "b" and an empty one.
    pieces.push_back(text);
    return pieces;
}

}  // namespace kestrova::art
