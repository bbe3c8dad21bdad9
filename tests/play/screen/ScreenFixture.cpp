/*
 * Steps that several screen tests share, from getting past the title screen to draining the
 * stage's requests and paging through an intro. Helpers that use ASSERT return void, and a failed
 * ASSERT ends just the helper, so the calling test runs on. Buttons are looked up afresh for each
 * call, so no pointer is kept between steps.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "play/screen/Intro.h"
#include "play/screen/TitleScreen.h"

namespace kestrova {

Button* findButton(Driver& driver, std::string_view id) {
    for (Button* button : driver.findAll<Button>()) {
        if (button->id == id) return button;
    }
    return nullptr;
}

void chooseOnTitle(GameDriver& game, std::string_view buttonId) {
    ASSERT_TRUE(game.waitForScreen<TitleScreen>());
    game.click({100, 2});
    game.frame();
    game.clickButton(buttonId);
}

std::vector<std::string> saveDays(SaveManager& saves, const std::string& parentId, int first, int last) {
    FactSet facts = saves.load(parentId);
    std::vector<std::string> ids;
    for (int day = first; day <= last; ++day) {
        // One fact set is changed and saved again, so day 3 is written with savings of 45.
        facts.setValueInt("Game/Day", day);
        facts.setValueInt("Night/Savings", 15 * day);
        ids.push_back(saves.save(facts).value());
    }
    return ids;
}

std::vector<std::string> takeRequests(Stage& stage) {
    std::vector<std::string> texts;
    // The exchange leaves an empty list behind while the loop walks the old one.
    for (const auto& request : std::exchange(stage.requests, {})) texts.push_back(toString(request));
    return texts;
}

void readAllPages(Driver& driver, const std::function<void()>& onPage) {
    constexpr double kLongestFade = 3;
    for (int page = 0; page < 50; ++page) {
        Intro* intro = driver.find<Intro>();
        ASSERT_NE(intro, nullptr);
        ASSERT_TRUE(driver.waitUntil([&] { return !intro->flipping(); }));
        driver.frame();
        if (onPage) onPage();
        driver.clickButton("next");
        // A flip after the click means that another page follows; without one this was the last
        // page, and the intro has to fade away in time.
        if (intro->flipping()) continue;
        ASSERT_TRUE(driver.waitUntil([&] { return !driver.find<Intro>(); }, kLongestFade));
        return;
    }
    FAIL() << "The pages never end";
}

}  // namespace kestrova
