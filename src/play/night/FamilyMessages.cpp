// The texts that speak of members by name: deaths, sickness and the escape.

#include <fmt/format.h>

#include <algorithm>

#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "data/loc/Lang.h"
#include "data/people/SpeechLib.h"
#include "play/night/Family.h"

namespace kestrova {
namespace {

// The result points into `members` and keeps its order, so it must not be used after that vector
// has grown or gone.
template <class Test>
Family::MemberList select(const std::vector<FamilyMember>& members, Test test) {
    Family::MemberList chosen;
    for (const FamilyMember& member : members) {
        if (test(member)) chosen.push_back(&member);
    }
    return chosen;
}

/// Keeps the inside of every `[tag]..[/tag]`, or drops the sections whole.
std::string resolveSections(std::string_view text, const std::string& tag, bool keep) {
    // The lazy match stops at the first closing tag, so two sections with the same tag are
    // resolved apart and the words between them stay.
    return Pattern::ignoringCase(fmt::format(R"(\[{0}\](.*?)\[/{0}\])", tag))
        .map(text, [keep](const Pattern::Match& section) { return keep ? section[1] : std::string(); });
}

// MALE and FEMALE need the whole group to agree: two men give MALE, one man of two gives MIXED. An
// empty list gives MALE, since zero men equals zero members.
Gender groupGender(const Family::MemberList& members) {
    const auto numMale = std::ranges::count_if(members, &FamilyMember::male);
    if (numMale == std::ssize(members)) return Gender::MALE;
    return numMale == 0 ? Gender::FEMALE : Gender::MIXED;
}

}  // namespace

// The count ends the text id, so two dead members read family_died_2, and an empty list asks for
// the id ending in 0. A member's place in `members` decides both its place among the names and the
// number in its tags.
std::string Family::buildMessage(const Lang& lang, std::string_view textIdPrefix, const MemberList& members) {
    std::vector<std::string> names;
    for (const FamilyMember* member : members) names.push_back(member->messageName);

    std::string text = Repl(lang.text(fmt::format("{}{}", textIdPrefix, members.size()))).getListed(names);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // One of each member's two kinds of section survives: a woman in second place loses [m1]
        // and keeps the inside of [f1].
        text = resolveSections(text, fmt::format("m{}", i), members[i]->male);
        text = resolveSections(text, fmt::format("f{}", i), !members[i]->male);
    }
    return SpeechLib::applyGenderSwitches(text, groupGender(members));
}

void Family::tellOfDeaths() {
    const MemberList dead = select(members_, [](const FamilyMember& member) { return member.justDied; });
    if (!dead.empty()) messages_.push_back(buildMessage(libs_.lang, "family_died_", dead));
}

void Family::tellOfSickness() {
    const MemberList sick = select(members_, [](const FamilyMember& m) { return m.isAlive() && m.isSick(); });
    const MemberList verySick = select(members_, [](const FamilyMember& m) { return m.isAlive() && m.isVerySick(); });
    // One very sick member is enough to leave the merely sick out of the message.
    const MemberList& worst = verySick.empty() ? sick : verySick;
    const std::string textIdPrefix = verySick.empty() ? "family_sick_" : "family_verysick_";

    if (worst.size() == 1) {
        const std::string text = libs_.lang.repl(textIdPrefix + "1").get(worst[0]->messageName);
        messages_.push_back(SpeechLib::applyGenderSwitches(text, getSpeechGender(*worst[0])));
    } else if (worst.size() > 1) {
        messages_.push_back(libs_.lang.text(textIdPrefix + "many"));
    }
}

// The ids stand in order of preference for a place. With numPeople 3 and all five alive, son and
// wife leave and the others stay; with 1 nobody leaves.
void Family::escape(int numPeople) {
    MemberList leaving;
    MemberList staying;
    for (std::string_view id : {"son", "wife", "niece", "uncle", "mil"}) {
        const FamilyMember* member = getMember(id);
        if (!member || !member->isAlive()) continue;
        // The inspector takes the first place.
        (std::ssize(leaving) + 1 < numPeople ? leaving : staying).push_back(member);
    }

    std::string intro = buildMessage(libs_.lang, "family_escape_with_", leaving);
    if (!staying.empty()) intro += " " + buildMessage(libs_.lang, "family_escape_without_", staying);

    // Missing and dead members are in neither list, so the end is also "escape" when nobody is
    // alive to stay behind.
    wantEndId_ = staying.empty() ? "escape" : "flee";
    facts_.setValueText("End/FamilyEscapeIntro", StringUtil::trim(intro));
    facts_.setValueText("End/FamilyEscapeFinal", buildMessage(libs_.lang, "family_flee_final_", staying));
    // The image counts the inspector and the take count does not: two leaving give Passport3.png
    // and 2.
    facts_.setValueText("End/FamilyPassportsImage", fmt::format("Passport{}.png", leaving.size() + 1));
    facts_.setValueInt("End/FamilyTakeCount", static_cast<int>(leaving.size()));
}

}  // namespace kestrova
