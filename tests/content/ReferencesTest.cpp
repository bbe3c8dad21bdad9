// Most lookups in the data fail late or not at all: a mistyped speech id is spoken aloud, a missing sound is silent.

#include <algorithm>
#include <bit>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "app/BuildSettings.h"
#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "app/plat/Files.h"
#include "content/Shift.h"
#include "data/SoundDefLib.h"
#include "data/script/OpHelper.h"
#include "support/data/TestDb.h"

namespace kestrova::content {
namespace {

/// Notes each thing that is named and does not exist.
class References : public testing::Test {
protected:
    // Gaps are reported together at the end, so a check runs on past the first one and a single
    // run lists them all.
    void TearDown() override { EXPECT_THAT(missing_, testing::IsEmpty()); }

    void need(bool exists, const std::string& kind, const std::string& id) {
        if (!exists) missing_.insert(kind + " " + id);
    }
    void needAsset(const std::string& path) { need(db.res.has(path), "asset", path); }
    void needPaperPicture(const std::string& name) { needAsset("assets/papers/" + name); }
    // An id may carry an index; getIdAndIndex splits it off, and the lookup goes by the id alone.
    void needPaper(const std::string& id) { need(db.paperDefLib.find(PaperDef::getIdAndIndex(id).id), "paper", id); }
    void needTraveler(const std::string& id) { need(db.travelerLib.findTravelerNode(id), "traveller", id); }
    void needNews(const std::string& id) { need(!db.newsArticleLib.getArticles(id).empty(), "news", id); }
    void needNightEvent(const std::string& id) { need(db.nightLib.hasEvent(id), "night event", id); }
    void needEnding(const std::string& id) { need(std::ranges::count(db.endLib.getEndIds(), id) > 0, "ending", id); }
    void needPath(const std::string& id) { need(db.pathLib.hasPath(id), "path", id); }
    void needSound(const std::string& id) { need(sounds_.get(id), "sound", id); }
    // An id runs from the dollar sign to the next space, so in "Hello $greet ${NAME}" only greet
    // is looked up: the brace rules the second out. Punctuation right behind an id would count as
    // part of it.
    void needSpeechesIn(const std::string& line) {
        for (const auto& match : Pattern(R"(\$([^{ ][^ ]*))").findAll(line))
            need(db.speechLib.getResponse(match[1]), "speech", match[1]);
    }

    // Serves both the travellers' and the night scripts. A command that is not listed here passes
    // unchecked, so a new one whose argument names something needs its own line.
    void checkCommand(const std::string& command, const std::string& argument) {
        if (command == "News") needNews(argument);
        if (command == "Night" || command == "Include") needNightEvent(argument);
        if (command == "Tomorrow") needTraveler(argument);
        if (command == "End") needEnding(argument);
        if (command == "GivePaper" || command == "TakePaper") needPaper(argument);
    }

    // What a line's parameters mean hangs on its first one, the op. A line whose op has no test
    // here is passed over, though the lines nested under it are still visited.
    void checkTravelerLines(const Node& block) {
        for (const Node& line : block.nodes) {
            const std::string& op = line.param(0);
            if (op == "\"") needSpeechesIn(line.joinParams(1));
            if (op == "+" || op == "-") needPaper(line.param(1));
            if (op == "INCLUDE") needTraveler(line.param(1));
            if (op == "!" || op == "^") need(db.factLib.hasFact(line.param(1)), "fact", line.param(1));
            if (op == "@") checkCommand(line.param(1), line.joinParams(2));
            // A fallback with lines of its own is covered by the recursion below; one without them
            // names a traveller instead.
            if (op == "=" && line.param(1) == "fallback" && line.nodes.empty()) needTraveler(line.param(2));
            if (op == "=" && line.param(1) == "error") {
                for (std::size_t i = 2; line.hasParam(i); ++i) {
                    // Only the part from the last colon on is cut: "a:b:c" is looked up as "a:b".
                    // Without a colon rfind yields npos, and substr keeps the whole parameter.
                    const std::string pattern = line.param(i).substr(0, line.param(i).rfind(':'));
                    need(!db.errorLib.getMatchingErrors(pattern).empty(), "error", pattern);
                }
            }
            checkTravelerLines(line);
        }
    }

    // The ops differ from the travellers': a "+" here has a night event in its third parameter,
    // where a traveller's "+" has a paper in its second.
    void checkNightLines(const Node& block) {
        for (const Node& line : block.nodes) {
            if (line.param(0) == "@") checkCommand(line.param(1), line.joinParams(2));
            if (line.param(0) == "+") needNightEvent(line.param(2));
            checkNightLines(line);
        }
    }

    void checkMark(const PaperDef& paper, const Mark& mark) {
        if (mark.type == MarkType::TEXT) need(db.fontLib.getAll().contains(mark.fontName), "font", mark.fontName);
        if (mark.type == MarkType::IMAGE && !mark.getFactId() && !mark.imageName.starts_with("BLANK:"))
            needPaperPicture(mark.imageName);
        if (mark.proxyFactId) {
            const std::string path = Fact::join(paper.id, *mark.proxyFactId);
            need(db.factLib.hasFact(path), "fact", path);
        }
        // A link may list several pages split by commas, and each must be a page of this same
        // paper. Links that start with # are left out.
        if (mark.link && !mark.link->starts_with('#')) {
            for (const std::string& page : StringUtil::splitAndTrim(*mark.link, ",")) {
                need(paper.findPageIndex(page) >= 0, "page of " + paper.id, page);
            }
        }
    }

    // Desktop and English by default. It has to stay above db and sounds_, which are initialised
    // from it in the order of declaration.
    Edition edition;
    const Db& db = edition.db;

private:
    SoundDefLib sounds_{db.res};
    std::set<std::string> missing_;
};

// The other tests of this fixture look at the desktop edition in English; this one goes through
// each layout and language. Nothing is added to missing_ here, so validateAll itself has to fail
// for the test to fail.
TEST_F(References, OfErrorsHoldInEveryEdition) {
    forEachEdition([](Edition& each) { each.db.errorLib.validateAll(each.db); });
}

TEST_F(References, OfScriptsAndSpeechesHold) {
    for (const Node& script : db.travelerLib.getRootNode().nodes) checkTravelerLines(script);
    checkNightLines(db.res.getTabParser("assets/data/Nights.txt").root);
    for (const auto& [id, response] : db.speechLib.responses()) {
        for (const Response::Say& say : response.says) needSpeechesIn(say.text);
    }
    for (const char* id : {"default", "ask-detain", "detain", "ask-search"})
        need(db.speechLib.getResponse(id), "speech", id);
}

TEST_F(References, OfTheDayTablesHold) {
    const PaperDef& bulletin = *db.paperDefLib.find("Bulletin");
    // Covers the endless courses along with the story days. Each column gets a Shift of its own,
    // because most lists below are read from the Day that it builds.
    for (Column column : allColumns(db)) {
        const Shift shift(edition, column);
        for (const std::string& id : shift.day.travelerIds) needTraveler(id);
        for (const std::string& id : shift.day.extraPaperIds) needPaper(id);
        for (const std::string& id : shift.day.nightEventIds) needNightEvent(id);
        for (const std::string& id : db.dayLib.getNewsIds(column.day)) needNews(id);
        for (const std::string& id : shift.day.extraBulletinPageIds)
            need(bulletin.findPageIndex(id) >= 0, "bulletin page", id);
        // Notices are numbered from zero: a bulletin of three needs the pages notice0, notice1 and
        // notice2.
        for (std::size_t i = 0; i < shift.day.bulletin.size(); ++i) {
            const std::string page = "notice" + std::to_string(i);
            need(bulletin.findPageIndex(page) >= 0, "bulletin page", page);
        }
        if (const auto& id = shift.day.confiscationId)
            need(db.factLib.getConfiscationWhen(*id).has_value(), "confiscation", *id);
    }
}

TEST_F(References, OfPapersHold) {
    for (const PaperDef& paper : db.paperDefLib.defs()) {
        needPaperPicture(paper.outerImageName);
        if (paper.mountImageName) needPaperPicture(*paper.mountImageName);
        if (paper.tradeForPaperId) needPaper(*paper.tradeForPaperId);
        if (const auto line = db.factLib.getPaperSayTrade(paper.id))
            need(db.speechLib.getResponse(*line), "speech", *line);
        const SoundsDef& set = *paper.sounds;
        for (const auto& sound : {set.dragStart, set.dragStop, set.drop, set.toTop, set.turnPage}) {
            if (sound) needSound(*sound);
        }
        for (const PageDef& page : paper.pages) {
            // All three names are checked without condition, so a page with no portrait picture of
            // its own must still yield a name that exists.
            for (const auto& name :
                 {page.defaultInnerImageName, page.portraitWideInnerImageName, page.portraitThinInnerImageName}) {
                needPaperPicture(name);
            }
            for (const Mark& mark : page.marks) checkMark(paper, mark);
        }
    }
    for (const FactGroup& group : db.factLib.getFactGroups("Vesk")) {
        for (const FactGroupPath& member : group.paths) {
            // Both the path and what proxiedPath gives for it must be facts. Where the two are
            // equal, the set keeps a miss to one entry.
            for (const std::string& path : {member.path, member.proxiedPath()})
                need(db.factLib.hasFact(path), "fact", path);
        }
    }
}

TEST_F(References, OfEndingsAndNewsHold) {
    std::vector<const Xml*> pages = db.endLib.getIntroPages();
    for (const std::string& id : db.endLib.getEndIds()) {
        for (const Xml* page : db.endLib.getEndPages(id)) pages.push_back(page);
    }
    for (const Xml* page : pages) {
        if (const std::string& image = page->att("image"); !image.starts_with('$')) needAsset("assets/intro/" + image);
        if (const auto sound = page->get("sound")) needSound(*sound);
    }
    const TabParser news = db.res.getTabParser("assets/data/News.txt");
    for (const Node& item : news.root.nodes) {
        for (const NewsArticle& article : db.newsArticleLib.getArticles(item.param(0))) {
            if (article.image && article.image->starts_with("assets/")) needAsset(*article.image);
            if (article.stamp) needAsset("assets/" + *article.stamp);
        }
    }
}

// The code names most of what it uses in plain string literals, so its sources are the list.
TEST_F(References, OfTheCodeHold) {
    const std::set<std::string> notInArchive{"assets/Art.dat", "assets/data/Loc.csv", "assets/data/LocVersion.txt"};
    // The quotes are part of the pattern, so only a whole path in one literal counts: a prefix
    // such as "assets/papers/" that is joined to a name has no extension and does not match.
    const Pattern asset(R"re("(assets/[\w/-]+\.\w+)")re");
    // Matches lang, lang_ and lang() alike, but only where the key is the sole argument: the
    // closing bracket must follow the quote.
    const Pattern textKey(R"re(lang(?:\(\)|_)?\.(?:text|repl)\("(\w+)"\))re");
    const Pattern sound(R"re(speaker(?:\(\)|_)?\.play\("([\w-]+)"[,)])re");
    const Pattern path(R"re(setPath\("([\w-]+)"[,)])re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(KESTROVA_SOURCE_DIR "/src")) {
        if (file.path().extension() != ".cpp") continue;
        const std::string source = files::read(file.path()).value();
        for (const auto& match : asset.findAll(source)) {
            if (!notInArchive.contains(match[1])) needAsset(match[1]);
        }
        for (const auto& match : textKey.findAll(source)) need(db.lang.findText(match[1]), "text", match[1]);
        for (const auto& match : sound.findAll(source)) needSound(match[1]);
        for (const auto& match : path.findAll(source)) needPath(match[1]);
    }
}

// The code is a setting of the build, and the story spells it out.
TEST(Endings, ThoseWithCreditsTellTheEndlessCode) {
    for (const char* language : {"en", "de"}) {
        const EndLib& endLib = testDb(PlatformKind::DESKTOP, language).endLib;
        int numTelling = 0;
        for (const std::string& id : endLib.getEndIds()) {
            if (!endLib.getEndNode(id).attBool("gocredits", false)) continue;
            const std::string& text = endLib.getEndPages(id).back()->att("text");
            EXPECT_NE(text.find(build::kEndlessCode), std::string::npos) << language << ' ' << id << ": " << text;
            ++numTelling;
        }
        // Without this the test would also pass if no ending carried gocredits, since the loop
        // would then compare nothing.
        EXPECT_GT(numTelling, 0);
    }
}

TEST(Timetable, TheStoryBringsEveryFeatureAndAttack) {
    Edition edition;
    ASSERT_EQ(edition.db.dayLib.getNumDays(), Day::kLastStoryDay);
    int features = 0;
    std::set<Attack> attacks;
    for (int day = 1; day <= Day::kLastStoryDay; ++day) {
        const Shift shift(edition, {day});
        features |= shift.day.featureFlags;
        attacks.insert(shift.day.attack);
    }
    // Relies on one bit per feature and on HARDER being the last of an enumeration that starts at
    // zero: with HARDER at 5, six bits would be due. The cast is there because std::popcount takes
    // unsigned types only.
    EXPECT_EQ(std::popcount(static_cast<unsigned>(features)), static_cast<int>(Feature::HARDER) + 1);
    EXPECT_EQ(attacks.size(), static_cast<std::size_t>(Attack::TRUCK) + 1);
}

}  // namespace
}  // namespace kestrova::content
