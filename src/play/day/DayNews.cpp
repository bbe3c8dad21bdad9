/*
 * Puts together the articles of one day's paper. The news ids from the day table and those stored
 * under the previous day's fact are looked up and sorted together, and filler then goes after
 * them. Last, articles without a fact id are given one, and factIdRemap ties each slot to its
 * article's id, so the slots must be final by then.
 */
#include "play/day/DayNews.h"

#include <array>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "data/Db.h"
#include "data/facts/FactSet.h"

namespace kestrova {
namespace {

constexpr int kLeastNewsItems = 3;
constexpr std::array kFillerIds{"RANDOM_WEATHER", "RANDOM_SPORTS", "RANDOM_POLITICS", "RANDOM_ENTERTAINMENT"};

template <class Item>
void append(std::vector<Item>& to, const std::vector<Item>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

/// No two come from the same category; an empty category leaves its slot out.
std::vector<NewsArticle> drawFiller(const NewsArticleLib& articleLib, Rand& rand, int count) {
    std::vector<NewsArticle> filler;
    if (count <= 0) return filler;
    const std::vector<int> order = ArrayUtil::makeShuffled(rand, kFillerIds.size());
    for (int i = 0; i < count; ++i) {
        const auto article = ArrayUtil::getRandomItem(articleLib.getArticles(kFillerIds[order[i]]), rand);
        if (article) filler.push_back(*article);
    }
    NewsArticle::sort(filler);
    return filler;
}

}  // namespace

DayNews::DayNews(const Db& db, Rand& rand, const FactSet& storyFacts, int dayId, double date)
    : dayId(dayId), date(date) {
    std::vector<std::string> newsIds = db.dayLib.getNewsIds(dayId);
    append(newsIds, storyFacts.getValueStringArray(getStorageFactPath(dayId - 1)));

    for (const std::string& newsId : newsIds) append(articles, db.newsArticleLib.getArticles(newsId));
    NewsArticle::sort(articles);
    // The shortfall counts news ids, not articles: one id asks for two fillers, and three or more
    // ask for none. It never exceeds three, so the four filler categories suffice.
    append(articles, drawFiller(db.newsArticleLib, rand, kLeastNewsItems - static_cast<int>(newsIds.size())));

    int numDefaults = 0;
    for (size_t slot = 0; slot < articles.size(); ++slot) {
        std::optional<std::string>& factId = articles[slot].factId;
        // The counter moves only for articles without an id of their own.
        if (!factId) factId = fmt::format("NewsDefault{}", numDefaults++);
        factIdRemap[fmt::format("News{}", slot)] = *factId;
    }
}

std::string DayNews::getStorageFactPath(int dayId) {
    return fmt::format("Game/Day{}TravelerNews", dayId);
}

}  // namespace kestrova
