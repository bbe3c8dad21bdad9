/*
 * Keeps one member's hunger, cold and sickness, and turns them into emotions and stored text.
 * adjustStat applies what was paid for or missed, then updateSickness turns hunger and cold at
 * their limits into sickness, so it belongs after the adjustments and once a night. Being alive is
 * not a field: it follows from sickness being below its limit.
 */
#include "play/night/FamilyMember.h"

#include <fmt/format.h>

#include <utility>

#include "app/EnumNames.h"
#include "app/MapUtil.h"
#include "data/loc/Lang.h"

namespace kestrova {

// id is declared before the names, so it is already set when they are looked up by it.
FamilyMember::FamilyMember(const Lang& lang, std::string memberId, bool male, Constitution constitution)
    : id(std::move(memberId)),
      statusName(lang.text("family_" + id + "_status")),
      messageName(lang.text("family_" + id + "_message")),
      budgetName(lang.text("family_" + id + "_budget")),
      male(male),
      hungry{.max = constitution.hungryMax},
      cold{.max = constitution.coldMax},
      sick{.max = constitution.sickMax} {}

int FamilyMember::emotionFlags() const {
    if (!isAlive()) return emotionBit(Emotion::DEAD);

    int flags = 0;
    if (hungry.val > 0) flags |= emotionBit(Emotion::HUNGRY);
    if (cold.val > 0) flags |= emotionBit(Emotion::COLD);
    if (isSick()) flags |= emotionBit(isVerySick() ? Emotion::VERYSICK : Emotion::SICK);
    if (moodEmotion) flags |= emotionBit(*moodEmotion);
    return flags != 0 ? flags : emotionBit(Emotion::OK);
}

void FamilyMember::adjustStat(StatId statId, int delta) {
    if (!isAlive()) return;
    Stat& stat = statId == StatId::cold ? cold : statId == StatId::hungry ? hungry : sick;
    if (delta > 0) {
        stat.inc();
    } else {
        stat.dec();
    }
}

void FamilyMember::updateSickness() {
    if (!isAlive()) {
        justDied = false;
        return;
    }
    // Both may strike in one night: the uncle, with a sickness limit of 3, goes from 1 to 3 and
    // dies.
    if (hungry.atMax()) sick.inc();
    if (cold.atMax()) sick.inc();
    moodEmotion.reset();
    if (!isAlive()) justDied = true;
}

std::string FamilyMember::toString() const {
    StringMap map;
    MapUtil::setInt(map, "hungry", hungry.val);
    MapUtil::setInt(map, "cold", cold.val);
    MapUtil::setInt(map, "sick", sick.val);
    MapUtil::setBool(map, "justDied", justDied);
    // Written but not read back, since the sickness counter decides it.
    MapUtil::setBool(map, "alive", isAlive());
    if (moodEmotion) map.emplace("moodEmotion", enumName(*moodEmotion));
    return MapUtil::toSimpleString(map, " ");
}

void FamilyMember::fromString(std::string_view str) {
    const StringMap map = MapUtil::fromSimpleString(str, " ");
    hungry.set(MapUtil::getInt(map, "hungry", hungry.val));
    cold.set(MapUtil::getInt(map, "cold", cold.val));
    sick.set(MapUtil::getInt(map, "sick", sick.val));
    justDied = MapUtil::getBool(map, "justDied", justDied);
    moodEmotion = enumFromName<Emotion>(MapUtil::getString(map, "moodEmotion"));
}

std::string FamilyMember::getDescription() const {
    std::string emotions;
    int flags = emotionFlags();
    for (std::string_view name : enumNames(Emotion{})) {
        // Bit 0 belongs to the first name, so flags of 24 (8 + 16) print COLD and SICK.
        if (flags & 1) emotions.append(name).append(" ");
        flags >>= 1;
    }
    return fmt::format("{:<5}: {}(sick = {}) (hungry = {}) (cold = {}) ", id, emotions, sick.val, hungry.val, cold.val);
}

}  // namespace kestrova
