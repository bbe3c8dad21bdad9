/*
 * Builds a citation and picks its penalty line by type. Only PENALTY writes the cost into that
 * line; a cost given with a warning is stored but not shown.
 */
#include "data/facts/Citation.h"

#include <utility>

#include "data/loc/Lang.h"

namespace kestrova {

Citation::Citation(const Lang& lang, CitationType type, std::string message, int penaltyCost)
    : type(type), message(std::move(message)), penaltyCost(penaltyCost) {
    switch (type) {
        case CitationType::WARNING: penaltyMessage = lang.text("citation_warning"); break;
        case CitationType::LASTWARNING: penaltyMessage = lang.text("citation_lastwarning"); break;
        case CitationType::PENALTY: penaltyMessage = lang.repl("citation_penalty").get(penaltyCost); break;
    }
}

}  // namespace kestrova
