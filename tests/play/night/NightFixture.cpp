/*
 * Gives the night tests a small game world made of in-memory resources: a text table, twenty days
 * and a script of events. The constructor sets up the libraries, define() adds to the script,
 * night() builds a balanced family from the current day and facts, and sleep() settles it and
 * moves on. The functions that read budget lines, as well as sleep(), need a family, so night()
 * has to come first, and again after define().
 */
#include "NightFixture.h"

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/StringUtil.h"
#include "data/loc/Uppercaser.h"

namespace kestrova {
namespace {

std::string textTable() {
    std::string items;
    const auto add = [&items](const std::string& id, std::string_view text) {
        items += fmt::format(R"(<item id="{}"><t>{}</t></item>)", id, text);
    };
    // Most texts repeat their own id, so expected strings in the tests can be read without this
    // table. In the next loop $0 takes a number or a name, as in "salary 6".
    for (std::string id : {"savings", "bribes", "rent", "food", "heat"}) add("budget_" + id, id);
    for (std::string id : {"salary", "penalties", "medicine"}) add("budget_" + id, id + " $0");
    for (std::string id : {"wife", "son", "mil", "uncle", "niece"}) {
        add("family_" + id + "_message", StringUtil::toUpper(id));
        add("family_" + id + "_budget", id);
    }
    for (std::string state : {"sick", "verysick"}) {
        add("family_" + state + "_1", "$0: [m]he[/m][f]she[/f] is " + state);
        add("family_" + state + "_many", "many " + state);
    }
    std::string names;
    // The names grow by one placeholder after each round, so the text for two dead members is
    // "died $0 $1" and the one for none is just "died".
    for (int count = 0; count <= 5; names += fmt::format(" ${}", count++)) {
        for (std::string_view topic : {"died", "escape_with", "escape_without", "flee_final"}) {
            add(fmt::format("family_{}_{}", topic, count), std::string(topic) + names);
        }
    }
    // Numbered tags follow a single member and plain ones the whole group.
    add("pair_2", "[m0]he[/m0][F0]she[/f0], [m1]he[/m1][f1]she[/f1]: [m]men[/m][f]women[/f][x]both[/x] [m0]![/m0]");
    add("go", "Go now");
    return "<text>" + items + "</text>";
}

std::string dayTable() {
    std::string ids = "DAY", descriptions = "DESC";
    for (int day = 1; day <= 20; ++day) {
        ids += fmt::format(",{}", day);
        descriptions += ",a day";
    }
    // Seven commas put the message into the column of day 7, and the row may end before the others
    // do.
    return ids + "\n" + descriptions + "\nNIGHTMSG,,,,,,,from the table,\n";
}

}  // namespace

// dayTable_ is declared before dayLib_, which is built from it, and that order has to stay.
NightFixture::NightFixture()
    : lang(textTable(), Uppercaser(std::string_view())),
      dayTable_({{"assets/data/Days.csv", dayTable()}}),
      dayLib_(dayTable_, false) {
    for (const char* id :
         {"ATTACK_SOLVED", "ATTACK_FIREDGUN", "ATTACK_DIDNOTHING", "POISONING", "AFTER_6PM", "EASY_MODE", "A", "B"}) {
        script_ += fmt::format("{0}\n\t\" {0}\n", id);
    }
    define("FINAL\n\t@ End final\n");
}

// The family goes first, because it was built on the library that emplace destroys. The whole
// script is then read again.
void NightFixture::define(const std::string& events) {
    family.reset();
    script_ += events + "\n";
    nightLib.emplace(Res({{"assets/data/Nights.txt", script_}}));
}

// Replaces the previous family, so references to it or its lines end here.
Family& NightFixture::night() {
    family.emplace(Family::Libs(lang, *nightLib, dayLib_), stats, story, day, easyMode);
    family->budget().balance();
    return *family;
}

Family& NightFixture::nightWith(const std::string& steps) {
    // The extra tab nests the steps, including their own indented ones, under the event's name.
    define("TONIGHT\n\t" + StringUtil::replace(steps, "\n", "\n\t"));
    day.nightEventIds = {"TONIGHT"};
    return night();
}

// Clearing the event ids keeps tonight's events from running again. The other counts of the day
// stay as they are.
void NightFixture::sleep() {
    family->applyBudget();
    ++day.id;
    day.nightEventIds.clear();
}

// Throws when there is no such line, so a misspelt name fails the test with a message instead of
// an invalid reference.
Budget::Line& NightFixture::line(std::string_view name) {
    for (const auto& candidate : family->budget().lines()) {
        if (candidate->name == name) return *candidate;
    }
    throw Failure("No budget line: " + std::string(name));
}

std::vector<std::string> NightFixture::lineNames() const {
    std::vector<std::string> names;
    for (const auto& each : family->budget().lines()) names.push_back(each->name);
    return names;
}

}  // namespace kestrova
