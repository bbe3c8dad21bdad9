#pragma once

#include <string_view>
#include <vector>

namespace kestrova::art {

/// The lines of a text grid without the white space around them; empty lines are left out.
std::vector<std::string_view> gridRows(std::string_view grid);

/// The length of the longest row.
int gridWidth(const std::vector<std::string_view>& rows);

/// The pieces of `text` between its separators, empty ones included.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

}  // namespace kestrova::art
