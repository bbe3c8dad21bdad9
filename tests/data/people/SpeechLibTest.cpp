/*
 * Reads speech lines and turns them into spoken text. The first test splits conditions from words,
 * the second resolves spans by gender, and the third builds whole speeches, where a random
 * alternative is picked and its markers are taken off.
 */
#include "data/people/SpeechLib.h"

#include <gmock/gmock.h>

#include "app/Rand.h"
#include "data/Res.h"

namespace kestrova {
namespace {

using std::nullopt;
using testing::FieldsAre;

TEST(SpeechLib, PartsALinesConditionsFromItsWords) {
    // The second block named "why" replaces the first, so "old" is gone. A lone equals sign yields
    // an empty value, which differs from having none.
    const SpeechLib lib(
        Res({{"assets/data/Speeches.txt", "why\n\told\nwhy T/Purpose\n\t=KIN ?a==b My aunt.\n\t?c Work.\n\t="}}));
    EXPECT_EQ(lib.getResponse("why")->factPath, "T/Purpose");
    EXPECT_THAT(lib.getResponse("why")->says,
                testing::ElementsAre(FieldsAre("KIN", "a==b", "My aunt."), FieldsAre(nullopt, "c", "Work."),
                                     FieldsAre("", nullopt, "")));
    EXPECT_EQ(lib.getResponse("how"), nullptr);
}

TEST(SpeechLib, ResolvesEachGenderSpanOnItsOwn) {
    const std::string text = "[m]he[/m][f]she[/f][x]they[/x] and [m]his[/m]";
    EXPECT_EQ(SpeechLib::applyGenderSwitches(text, Gender::MALE), "he and his");
    EXPECT_EQ(SpeechLib::applyGenderSwitches(text, Gender::FEMALE), "she and ");
    EXPECT_EQ(SpeechLib::applyGenderSwitches(text, Gender::MIXED), "they and ");
    // A span must close on its own line, so the first [m] stays as text, while the closed one
    // after it is dropped.
    EXPECT_EQ(SpeechLib::applyGenderSwitches("[m]open\n[m]a[/m] [f]b", Gender::FEMALE), "[m]open\n [f]b");
}

TEST(Speech, TheSpeakerIsTheLinesButThePauseIsTheAlternatives) {
    Rand rand(1);
    std::set<std::pair<std::string, bool>> heard;
    for (int i = 0; i < 30; ++i) {
        // The leading @ holds for both alternatives, but the tilde belongs to the one it ends.
        // Thirty draws are enough to hear both.
        const Speech speech(rand, "@Wait.~ ;; Go, [m]sir[/m][f]madam[/f].", "", false, false);
        EXPECT_TRUE(speech.fromInspector);
        heard.emplace(speech.text, speech.pauseAfter);
    }
    EXPECT_EQ(heard, (decltype(heard){{"Wait.", true}, {"Go, madam.", false}}));
    EXPECT_EQ(Speech(rand, " ; ").text, "");
}

}  // namespace
}  // namespace kestrova
