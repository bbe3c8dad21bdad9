// Lays out pages as the booth does. With KESTROVA_PAGES set to a folder, it also writes them there as pictures.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/StringUtil.h"
#include "app/vis/Text.h"
#include "content/Shift.h"
#include "play/day/PaperInnerVisuals.h"
#include "play/day/PaperNav.h"

namespace kestrova::content {
namespace {

/// Collects what is wrong with the pages that it is shown, each complaint once.
class Proofreader {
public:
    // Only a reference is kept, so the edition must outlive its proofreader.
    explicit Proofreader(const Edition& edition) : edition_(edition) {}

    /// `occasion` tells apart the pictures of a page that changes from day to day.
    void read(BoothEnv& env, const EnginePaper& paper, const std::string& occasion = {}) {
        const PaperDef& def = *paper.def;
        const PaperNav nav(env, def, paper.idWithIndex);
        for (int index = 0; index < static_cast<int>(def.pages.size()); ++index) {
            if (!nav.hasPage(index)) continue;
            // Building a page may draw random numbers. The state is kept so that the same page can
            // be built a second time with the same draws.
            const Rand before = env.rand;
            const PaperInnerVisuals page(env, def, paper.multiPaperIndex, index);
            // Page 2 of a paper "Rules" without a nation, with the page id "docs", becomes
            // "Rules-02-docs".
            const std::string name = fmt::format("{}{}-{:02}-{}", def.id, def.nation, index, def.pages[index].id);
            check(page, name);
            keepPicture(page, name + occasion);

            // Done once for each page name and only where the layout widens touch targets. The
            // occasion is left out of the name, so a page is not compared again every day.
            if (const int expand = edition_.device.layout.touchTargetExpand;
                expand > 0 && touched_.insert(name).second) {
                // Without this the second build could differ by chance and be blamed on the
                // padding, which may enlarge what a finger hits but not change a pixel.
                env.rand = before;
                const PaperInnerVisuals padded(env, def, paper.multiPaperIndex, index, expand);
                if (!std::ranges::equal(padded.toImage()->pixels(), page.toImage()->pixels()))
                    complaints_.insert(name + " looks different when padded for fingers");
            }
        }
    }

    /// All that may have changed since the morning.
    void readDesk(Shift& shift) {
        // No occasion is passed, so a page is checked each time but pictured only the first time
        // it is seen.
        for (const EnginePaper& paper : shift.engine.enginePapers()) {
            if (paper.id() != "Rules" && paper.id() != "Bulletin") read(shift.env(), paper);
        }
    }

    const std::set<std::string>& complaints() const { return complaints_; }

private:
    /// A line's box holds a blank row or two, which may touch the next.
    static Rect inkOf(const Visual& text) {
        const Rect box = text.hitRect();
        // A box of 50 by 12 at (10, 20) becomes 48 by 9 at (10, 21).
        return Rect(box.x, box.y + 1, box.w - 2, box.h - 3);
    }

    void check(const PaperInnerVisuals& page, const std::string& name) {
        const Rect sheet = page.backgroundImage->rect();
        // Each text is compared with those before it, so a pair that overlaps is reported once,
        // under the later text.
        std::vector<const Text*> earlier;
        for (const auto& visual : page.visuals) {
            const auto* text = dynamic_cast<const Text*>(visual.get());
            if (!text) continue;
            const auto complain = [&](const std::string& fault) {
                complaints_.insert(fmt::format("{}: \"{}\" {}", name, text->text(), fault));
            };
            const Rect ink = inkOf(*text);
            // On a sheet 100 wide, the ink must start at 1 or later and end before 99. Above it
            // may touch the edge, below it may not.
            if (ink.x < 1 || ink.y < 0 || ink.x + ink.w >= sheet.w - 1 || ink.y + ink.h >= sheet.h)
                complain("leaves the page");
            if (text->hyphenated()) complain("has a word cut in two");
            for (std::size_t pos = 0; pos < text->text().size();) {
                const char32_t letter = StringUtil::nextCodePoint(text->text(), pos);
                // A line break has no letter in the font and is not expected to.
                if (letter != U'\n' && !text->font()->findLetter(letter)) complain("has a letter that its font lacks");
            }
            for (const Text* other : earlier) {
                if (ink.intersects(inkOf(*other))) complain("overlaps \"" + other->text() + "\"");
            }
            earlier.push_back(text);
        }
    }

    void keepPicture(const PaperInnerVisuals& page, const std::string& name) {
        const char* root = std::getenv("KESTROVA_PAGES");
        // The first picture under a name wins. Names are recorded only when a folder is set.
        if (!root || !pictured_.insert(name).second) return;
        // One folder for each edition, as the same page names occur in several of them.
        const auto folder = std::filesystem::path(root) / edition_.name();
        std::filesystem::create_directories(folder);
        page.toImage()->save(folder / (name + ".png"));
    }

    const Edition& edition_;
    std::set<std::string> complaints_;
    std::set<std::string> pictured_;
    // Names of the pages already compared with their padded form.
    std::set<std::string> touched_;
};

TEST(Pages, WhatLiesOnTheDeskEachMorningFits) {
    forEachEdition([](Edition& edition) {
        Proofreader proofreader(edition);
        for (Column column : allColumns(edition.db)) {
            // Nobody is received in this shift, so the desk holds just what the morning puts
            // there. The column's name is passed on as the occasion, which keeps a picture for
            // each day.
            Shift shift(edition, column);
            for (const EnginePaper& paper : shift.engine.enginePapers())
                proofreader.read(shift.env(), paper, " " + column.name());
        }
        // Checked after the last column, so that one failure lists the complaints of the whole
        // edition.
        EXPECT_THAT(proofreader.complaints(), testing::IsEmpty());
    });
}

TEST(Pages, TravellersPapersFitWhateverIsWrongWithThem) {
    // On this day every routine paper is asked for, and every tool is in use.
    constexpr int kBusiestDay = 26;
    constexpr int kTravelers = 200;
    forEachEdition([](Edition& edition) {
        Proofreader proofreader(edition);
        Shift shift(edition, {kBusiestDay});
        for (int i = 0; i < kTravelers; ++i) {
            shift.receive(i == 0 ? "SMUGGLER" : "FAULTY");
            // Every tenth round adds the papers that do not stay on the desk, whether or not this
            // traveller would bring them. Rare papers thus get read with the data of 20 different
            // travellers.
            if (i % 10 == 0) {
                for (const PaperDef& def : edition.db.paperDefLib.defs()) {
                    if (def.stay == Stay::NONE) shift.engine.debugAddPaper(def.id);
                }
            }
            // Read before the next traveller is received, while the papers still belong to this
            // one.
            proofreader.readDesk(shift);
        }
        EXPECT_THAT(proofreader.complaints(), testing::IsEmpty());
    });
}

TEST(Pages, WhatTheListedTravellersSayAndBringFits) {
    forEachEdition([](Edition& edition) {
        Proofreader proofreader(edition);
        for (Column column : allColumns(edition.db)) {
            Shift shift(edition, column);
            // Loops over a copy, so that the list may change while travellers are received.
            for (const std::string& id : std::vector(shift.day.travelerIds)) {
                SCOPED_TRACE(column.name() + ": " + id);
                shift.receive(id);
                proofreader.readDesk(shift);
            }
        }
        EXPECT_THAT(proofreader.complaints(), testing::IsEmpty());
    });
}

TEST(Pages, WhatStaysOnTheDeskFits) {
    forEachEdition([](Edition& edition) {
        Proofreader proofreader(edition);
        Shift shift(edition, {1});
        shift.receive(shift.day.travelerIds.front());
        for (const PaperDef& def : edition.db.paperDefLib.defs()) {
            // The counterpart of the papers added for travellers above: those that stay, except
            // the ones that have a dock point.
            if (def.stay != Stay::NONE && !def.hasDockPoint) shift.engine.debugAddPaper(def.id);
        }
        proofreader.readDesk(shift);
        EXPECT_THAT(proofreader.complaints(), testing::IsEmpty());
    });
}

TEST(Pages, CitationsAndEnvelopesHoldTheirWords) {
    constexpr int kDayOfDunmarskBan = 25;
    forEachEdition([](Edition& edition) {
        Proofreader proofreader(edition);
        Shift shift(edition, {kDayOfDunmarskBan});
        for (int i = 0; i < 60; ++i) {
            shift.receive("FAULTY");
            // The stamp on the passport and the approval given are set separately, and both come
            // before the event that finishes the traveller.
            shift.engine.stampPaper("Passport", StampApprovalKind::APPROVED);
            shift.engine.setGivenApproval(StampApproval(StampApprovalKind::APPROVED));
            shift.engine.confiscatePaper("Passport");
            shift.engine.handleEvent(EngineEvent::PROCESSING_FINISH);
        }
        // Approving 60 faulty travellers must earn a penalty. Without one the loop below might
        // find no citation and pass without reading any.
        ASSERT_GT(shift.day.numPenalties(), 0);
        for (const EnginePaper& paper : shift.engine.enginePapers()) {
            if (paper.id() == "Citation" || paper.id() == "FilerEnvelope") proofreader.read(shift.env(), paper);
        }
        EXPECT_THAT(proofreader.complaints(), testing::IsEmpty());
    });
}

TEST(Pages, TheRuleBooksListOfPapersLeavesNoGapForAPaperOutOfForce) {
    forEachEdition([](Edition& edition) {
        const PaperDef& rules = *edition.db.paperDefLib.find("Rules");
        const int docs = rules.findPageIndex("docs");
        // A negative index means that the rule book has no such page. The ASSERT leaves only the
        // lambda, and so only this edition.
        ASSERT_GE(docs, 0);
        for (Column column : allColumns(edition.db)) {
            Shift shift(edition, column);
            if (!PaperNav(shift.env(), rules, "Rules").hasPage(docs)) continue;
            // Each column of the list, top to bottom.
            std::map<double, std::vector<double>> rows;
            // Binding the loop to the data member keeps the temporary page alive until the loop
            // ends. A getter that returned a reference would not do so in older C++ standards.
            for (const auto& visual : PaperInnerVisuals(shift.env(), rules, 0, docs).visuals) {
                const Mark& mark = *PaperInnerVisuals::getMarkFromName(rules, docs, visual->name);
                // Entries of the list are told from other links by leading to a page further on in
                // the book.
                if (mark.type == MarkType::TEXT && mark.link && rules.findPageIndex(*mark.link) > docs)
                    rows[visual->pos.x].push_back(visual->pos.y);
            }
            for (auto& [x, ys] : rows) {
                std::ranges::sort(ys);
                // The first gap is the measure for the rest, so a column needs three rows before
                // anything is compared. Rows at 20, 34 and 48 pass, while 20, 34 and 62 fail with
                // a gap of 28 against 14.
                for (size_t i = 2; i < ys.size(); ++i)
                    EXPECT_EQ(ys[i] - ys[i - 1], ys[1] - ys[0]) << edition.name() << " " << column.name() << " x " << x;
            }
        }
    });
}

TEST(Pages, TheFirstBulletinSuitsThePhoneTutorial) {
    Edition edition(PlatformKind::PHONE);
    Shift shift(edition, {1});
    EXPECT_EQ(shift.engine.enginePapers().size(), 3u);

    const PaperDef& bulletin = *edition.db.paperDefLib.find("Bulletin");
    const PaperNav nav(shift.env(), bulletin, "Bulletin");
    // Three turns start from the first page, so four pages are needed for each turn to lead to a
    // new one.
    ASSERT_GE(nav.autoGetSequentialPageCount(), 4);
    for (int turned = 0, index = 0; turned < 3; ++turned, index = nav.getNextPageIndex(index)) {
        const PaperInnerVisuals page(shift.env(), bulletin, 0, index);
        // The same point, 70 right of the middle and 91 below it, must hit the link to the next
        // page on each of the first three pages. On a page of 200 by 260 that is (170, 221).
        // Moving the link on any of them breaks this.
        const Point tap(page.backgroundImage->width() / 2 + 70, page.backgroundImage->height() / 2 + 91);
        EXPECT_TRUE(std::ranges::any_of(
            page.visuals,
            [&](const auto& visual) {
                return PaperInnerVisuals::getMarkFromName(bulletin, index, visual->name)->link == "#next" &&
                       visual->hitRect().contains(tap);
            }))
            << "page " << index;
    }
}

}  // namespace
}  // namespace kestrova::content
