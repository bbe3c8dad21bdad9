#pragma once

#include <optional>

#include "app/Pattern.h"

namespace kestrova {

/// One sort of picture that an audit collects.
struct AuditKind {
    enum Type { TRAVELERFACE, PAPERINNERIMAGE, ENDING, NEWS, NIGHT };

    Type type;
    /// For PAPERINNERIMAGE: which papers, by their id.
    std::optional<Pattern> paperIdEReg = std::nullopt;
};

}  // namespace kestrova
