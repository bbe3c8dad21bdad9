#pragma once

#include <string>
#include <string_view>

namespace kestrova {

/// The nation whose passports the inspector's family can escape with.
inline constexpr std::string_view kEscapeNation = "Hollmark";

/// A paper that was taken from its owner, and now lies in the drawer in an envelope.
struct ConfiscatedPaper {
    /// The paper's id and the owner's first name, last name and nation, in upper case and joined by "-".
    std::string id;
    std::string title;
    std::string envelopePaperIdWithIndex;
    std::string originalPaperIdWithIndex;
    std::string nation;

    bool isEscapePassport() const { return originalPaperIdWithIndex == "Passport" && nation == kEscapeNation; }

    bool operator==(const ConfiscatedPaper&) const = default;
};

}  // namespace kestrova
