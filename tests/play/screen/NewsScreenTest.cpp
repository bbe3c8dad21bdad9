/*
 * Prints newspapers to images and judges them by counting black pixels, then tries the screen that
 * shows them. Helpers build articles, print a page from a fixed seed and work out the box of each
 * article, so that two pages can be compared which differ in a single respect. The screen tests
 * put a day on a stage and cover reading time, the way to work and the magnifier on a small phone.
 */
#include "play/screen/NewsScreen.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "ScreenFixture.h"
#include "data/Db.h"
#include "play/day/Day.h"
#include "play/screen/DayNewsImage.h"
#include "support/app/PrintGeometry.h"
#include "support/data/TestDb.h"

namespace kestrova {
namespace {

// Only pixels of exactly this value count as print; softer shades are not counted.
constexpr Pixel kInk = 0xFF000000;

/// Of an article, on the page.
Rect boxOf(const LayoutImage& layout, std::size_t article) {
    // Columns are 85 apart and rows 6, starting at (13, 56), and 5 pixels stay free before the
    // next column. A cell at (1, 2) of size 2 by 10 gives x 98, y 68, width 165, height 60.
    const Rect& cell = layout.rects[article];
    return {13 + cell.x * 85, 56 + cell.y * 6, cell.w * 85 - 5, cell.h * 6};
}

int countInk(const Image& page, const Rect& area) {
    return static_cast<int>(std::ranges::count(page.copy(area)->pixels(), kInk));
}

std::shared_ptr<Image> print(std::vector<NewsArticle> articles, int seed = 1) {
    Rand rand(seed);
    // The day's own articles are replaced below. The generator runs on from here into the
    // printing, so the seed settles both.
    DayNews news(testDb(), rand, FactSet(), 1, Day::dayIdToDate(1));
    news.articles = std::move(articles);
    return DayNewsImage::make(testDb(), rand, news);
}

NewsArticle article(std::optional<std::string> title, std::optional<std::string> sub = {}) {
    NewsArticle made;
    made.title = std::move(title);
    made.sub = std::move(sub);
    return made;
}

TEST(Newspaper, EveryLayoutHasFiveSeparateBoxesOnAPageThatFitsItsDevice) {
    for (const PlatformKind kind : kAllPlatformKinds) {
        for (int day = 1; day <= 6; ++day) {
            SCOPED_TRACE(testing::Message() << toString(kind) << " day " << day);
            const LayoutImage layout(testDb(kind).res, day);
            EXPECT_EQ(layout.numCols, kind == PlatformKind::DESKTOP ? 4 : 3);
            // Layouts repeat after six days: day 7 has the boxes of day 1.
            EXPECT_EQ(layout.rects, LayoutImage(testDb(kind).res, day + 6).rects);
            for (std::size_t i = 0; i < layout.rects.size(); ++i) {
                EXPECT_TRUE(layout.backImage->rect().containsRect(boxOf(layout, i)));
                // j stays below i, so each pair is compared once and no box with itself.
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxOf(layout, i).intersects(boxOf(layout, j)));
            }
        }
    }
}

TEST(Newspaper, EveryMorningsArticlesArePrintedWholeAndKeepToTheirBoxes) {
    for (const char* language : {"en", "de"}) {
        for (const PlatformKind kind : {PlatformKind::DESKTOP, PlatformKind::PHONE}) {
            const Db& db = testDb(kind, language);
            // Ends at the first day the library lacks.
            for (int day = 1; db.dayLib.hasDay(day); ++day) {
                SCOPED_TRACE(testing::Message() << language << " " << toString(kind) << " day " << day);
                Rand rand(day);
                const DayNews news(db, rand, FactSet(), day, Day::dayIdToDate(day));
                const LayoutImage layout(db.res, day);
                const auto printWith = [&](const auto& change) {
                    // Works on a copy, so every variant starts from the same articles.
                    DayNews changed = news;
                    // A stamp may land where it likes.
                    for (NewsArticle& each : changed.articles) each.stamp.reset();
                    change(changed.articles);
                    // The same seed for every variant keeps random choices from adding differences
                    // of their own.
                    Rand same(1);
                    return DayNewsImage::make(db, same, changed);
                };
                const auto page = printWith([](auto&) {});
                const auto blank = printWith([](auto& articles) { articles.clear(); });
                const auto headlines = printWith([](auto& articles) {
                    for (NewsArticle& each : articles) each.sub.reset();
                });

                for (std::size_t i = 0; i < layout.rects.size(); ++i) {
                    const Rect box = boxOf(layout, i).expanded(2, 2);
                    // There may be fewer articles than boxes. More ink than with the headline
                    // alone shows that the text below it was not left out.
                    if (i < news.articles.size() && news.articles[i].sub) {
                        EXPECT_GT(countInk(*page, box), countInk(*headlines, box)) << *news.articles[i].sub;
                    }
                    // Both pages are wiped in the same places, so a difference that remains lies
                    // outside all boxes.
                    page->fill(0, box);
                    blank->fill(0, box);
                }
                EXPECT_TRUE(std::ranges::equal(page->pixels(), blank->pixels())) << "something leaves its box";
            }
        }
    }
}

TEST(Newspaper, WhatDoesNotFitItsBoxIsSetSmallerOrLeftOut) {
    const LayoutImage layout(testDb().res, 1);
    const Rect box = boxOf(layout, 0);
    const auto words = [](int count) {
        std::string text;
        while (count-- > 0) text += "water ";
        return text;
    };
    const auto inkOf = [&](const NewsArticle& first) {
        const auto page = print({first});
        // Compares everything from the top of the boxes down to the last row but one with the
        // first box, so nothing may be printed elsewhere.
        EXPECT_EQ(countInk(*page, Rect(0, 56, page->width(), page->height() - 57)), countInk(*page, box));
        return countInk(*page, box);
    };

    const int headline = inkOf(article("water"));
    EXPECT_GT(headline, 0);
    EXPECT_GT(inkOf(article("water", words(5))), headline);
    // 200 words below the headline do not fit, so they are dropped and the headline stays as it
    // was.
    EXPECT_EQ(inkOf(article("water", words(200))), headline);
    // A headline of 55 words is set in the smaller type of the text below, so it has 55 times the
    // ink of one such word, and its own "left out" is missing.
    EXPECT_EQ(inkOf(article(words(55), "left out")), 55 * inkOf(article({}, "water")));
    EXPECT_EQ(inkOf(article(words(200))), 0);
}

TEST(Newspaper, TheSameSeedPrintsTheSamePaperWithItsFaceAndStamp) {
    NewsArticle illustrated = article("Sought");
    illustrated.image = "Face:*";
    illustrated.stamp = "LoadButtonDel.png";
    const auto pixels = [](const ImagePtr& page) { return std::vector(page->pixels().begin(), page->pixels().end()); };
    // Compared inside EXPECT_TRUE, so a failure does not print every pixel.
    EXPECT_TRUE(pixels(print({illustrated})) == pixels(print({illustrated})));
    EXPECT_FALSE(pixels(print({illustrated})) == pixels(print({illustrated}, 2)));
    EXPECT_FALSE(pixels(print({illustrated})) == pixels(print({article("Sought")})));
}

TEST(NewsScreen, ReadingCountsAsPlayTimeAndTheButtonGoesToWork) {
    Stage stage;
    stage.root().add<NewsScreen>(std::make_shared<Day>(stage.bootstrap.dayRun(), 1));
    EXPECT_EQ(stage.find<NewsScreenMagnifier>(), nullptr);
    stage.wait(5.5);
    EXPECT_NEAR(stage.bootstrap.storyState()->facts.getValueFloat("Game/Stat/PlayTime"), 5, 1);
    stage.clickButton("walk-to-work");
    EXPECT_THAT(takeRequests(stage), testing::ElementsAre("FADE_TO_SCREEN(day,false)"));
}

TEST(NewsScreen, AHeldFingerMagnifiesAReducedPaperUpToItsEdges) {
    Stage stage(TestDevice(PlatformKind::PHONE, 208, 450));
    const auto screen = stage.root().add<NewsScreen>(std::make_shared<Day>(stage.bootstrap.dayRun(), 1));
    const Rect paper = screen->visuals.back()->hitRect();
    // The magnifier exists here because the paper is shown reduced; on the default stage above
    // there is none.
    const Sprite& window = stage.find<NewsScreenMagnifier>()->magSprite();
    const Rect whole = window.image()->rect();

    // At the corner the view stops at the paper's edge instead of centring on the finger, so it
    // begins at (0, 0).
    stage.click(paper.xy() + Point(1, 1));
    EXPECT_EQ(window.imagePart().bounds(), Rect(0, 0, 208, 75));
    stage.click(paper.br() - Point(1, 1));
    EXPECT_EQ(window.imagePart().bounds().br(), whole.br());
    EXPECT_EQ(window.x(), 0);
    // Each click also lets go, so the window is hidden again and both sounds have played twice.
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(stage.device.audio->count("inspect-highlight"), 2);
    EXPECT_EQ(stage.device.audio->count("inspect-unhighlight"), 2);
}

}  // namespace
}  // namespace kestrova
