#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Geometry.h"

namespace kestrova {

class Image;
class Rand;
class Res;

/// Which design of an emblem is wanted.
struct EmblemIndex {
    enum class Kind { ANY_VALID, ANY_INVALID, AT_INDEX };

    static EmblemIndex anyValid() { return {Kind::ANY_VALID}; }
    static EmblemIndex anyInvalid() { return {Kind::ANY_INVALID}; }
    static EmblemIndex at(int index) { return {Kind::AT_INDEX, index}; }

    Kind kind = Kind::ANY_VALID;
    int index = 0;
};

/// What a paper carries in an emblem's place: nothing, a true seal or a forged one.
enum class EmblemStatus { NONE, VALID, INCORRECT };

/// The designs of one emblem as the cells of a grid, row by row: first the valid ones, then the forgeries.
struct EmblemSet {
    std::string id;
    /// Absent when all nations share the set.
    std::optional<std::string> nation;
    std::shared_ptr<const Image> gridImage;
    Point cellSize;
    int count = 0;
    int validCount = 0;
};

/// The seals of Emblems.xml. Both queries make a new image, and throw for an id that has no set.
class EmblemLib {
public:
    explicit EmblemLib(const Res& res);

    /// A nation without a variant of its own gets the first.
    std::shared_ptr<Image> getEmblemImage(Rand& rand, std::string_view id, std::string_view nation,
                                          EmblemIndex emblemIndex) const;
    /// The rule book's reference sheet: every valid design, in two columns.
    std::shared_ptr<Image> getValidImage(std::string_view id, std::uint32_t backColor) const;

    const std::vector<EmblemSet>& emblemSets() const { return emblemSets_; }

private:
    const EmblemSet& firstSet(std::string_view id) const;
    const EmblemSet& findSet(std::string_view id, std::string_view nation) const;

    std::vector<EmblemSet> emblemSets_;
};

}  // namespace kestrova
