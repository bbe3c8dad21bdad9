/*
 * Fills the "endless_complete" text with the names of style and course, the formatted time and the
 * score.
 */
#include "play/day/EndlessResult.h"

#include "app/StringUtil.h"
#include "data/loc/Lang.h"

namespace kestrova {

std::string EndlessResult::getDescription(const Lang& lang) const {
    return lang.repl("endless_complete")
        .getNamed(
            {{"style", style.name}, {"course", course.name}, {"time", StringUtil::formatTime(time)}, {"score", score}});
}

}  // namespace kestrova
