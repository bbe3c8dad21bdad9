/*
 * Lines of speech are added to a chat and the bubbles are read back from the stage as time passes.
 * The tests pin down how long a line stays, how the rest move up, and what happens when the chat
 * is full.
 */
#include "play/day/booth/SpeechChat.h"

#include <gmock/gmock.h>

#include "app/vis/Text.h"
#include "play/ui/SpeechBubble.h"
#include "support/test/Stage.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpeechChatTest : public testing::Test {
protected:
    // Sorted by height, so index 0 is the topmost bubble whatever order the stage finds them in.
    std::vector<const SpeechBubble*> shown() {
        std::vector<const SpeechBubble*> bubbles;
        for (const SpeechBubble* bubble : stage.findAll<SpeechBubble>()) {
            if (bubble->visible) bubbles.push_back(bubble);
        }
        std::ranges::sort(bubbles, {}, &Ent::y);
        return bubbles;
    }

    std::vector<std::string> lines() {
        std::vector<std::string> texts;
        for (const SpeechBubble* bubble : shown()) texts.push_back(bubble->label()->text());
        return texts;
    }

    Stage stage;
    std::shared_ptr<SpeechChat> chat = stage.root().add<SpeechChat>(178);
};

TEST_F(SpeechChatTest, AnAnswerMovesUpWhenTheQuestionScrollsAway) {
    chat->addText("Where to?", true);
    stage.wait(1);
    chat->addText("Home.", false);
    stage.wait(2.9);
    ASSERT_THAT(lines(), ElementsAre("Where to?", "Home."));
    EXPECT_EQ(shown()[0]->pos, Point(0, 0));
    EXPECT_EQ(shown()[1]->pos, Point(178, shown()[0]->totalHeight() + 4));

    // The question is now 4.7 seconds old and gone, while the answer, at 3.7, remains and has
    // moved to the top.
    stage.wait(0.8);
    ASSERT_THAT(lines(), ElementsAre("Home."));
    EXPECT_EQ(shown()[0]->y(), 0);
    stage.wait(1);
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(SpeechChatTest, ASixthLineIsDroppedWhereverTheRingStands) {
    // This line has expired before the others come, so the five that fit do not start at the
    // ring's first place.
    chat->addText("0", true);
    stage.wait(5);
    for (const char* line : {"1", "2", "3", "4", "5", "6"}) chat->addText(line, true);
    stage.wait(1);
    EXPECT_THAT(lines(), ElementsAre("1", "2", "3", "4", "5"));
    stage.wait(4);
    EXPECT_THAT(lines(), IsEmpty());
}

}  // namespace
}  // namespace kestrova
