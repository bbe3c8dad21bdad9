#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

class Lang;

/// The names are stored in saves, and the order is that of the frames in Emotions.png.
enum class Emotion { HAPPY, OK, SAD, COLD, SICK, VERYSICK, DEAD, HUNGRY };

constexpr auto enumNames(Emotion) {
    return std::to_array<std::string_view>({"HAPPY", "OK", "SAD", "COLD", "SICK", "VERYSICK", "DEAD", "HUNGRY"});
}

constexpr int emotionBit(Emotion emotion) {
    return 1 << static_cast<int>(emotion);
}

/// One of the people who live on the inspector's pay. Hunger or cold at its limit brings sickness, and sickness at its
/// limit is death.
class FamilyMember {
public:
    /// A counter between 0 and a limit.
    struct Stat {
        int val = 0;
        int max = 0;

        void set(int value) { val = std::clamp(value, 0, max); }
        void inc() { set(val + 1); }
        void dec() { set(val - 1); }
        bool atMax() const { return val >= max; }
    };

    enum class StatId { cold, hungry, sick };

    struct Constitution {
        int sickMax;
        int hungryMax;
        int coldMax;
    };

    FamilyMember(const Lang& lang, std::string id, bool male, Constitution constitution);

    bool isAlive() const { return !sick.atMax(); }

    /// Both are also true of the dead.
    bool isSick() const { return sick.val > 0; }
    bool isVerySick() const { return sick.val >= sick.max - 1; }

    /// A set of `emotionBit`s, never empty.
    int emotionFlags() const;

    /// Moves a counter by one step: up for a positive `delta`, else down. The dead are left alone.
    void adjustStat(StatId statId, int delta);

    /// Passes the night: sickens by hunger and cold, forgets the mood, and notes a death.
    void updateSickness();

    /// The stored form, such as "alive=true cold=0 hungry=1 justDied=false sick=0".
    std::string toString() const;

    /// A missing pair leaves its value, except that no mood, or an unknown one, clears the mood. Counters are brought
    /// within their limits.
    void fromString(std::string_view str);

    /// For developers.
    std::string getDescription() const;

    std::string id;

    /// What the member is called under the icons, in messages, and on a medicine line.
    std::string statusName;
    std::string messageName;
    std::string budgetName;

    bool male;

    /// Set by the settlement in which the member dies and cleared by the next, so that the death is told once.
    bool justDied = false;

    Stat hungry;
    Stat cold;
    Stat sick;
    std::optional<Emotion> moodEmotion;
};

}  // namespace kestrova
