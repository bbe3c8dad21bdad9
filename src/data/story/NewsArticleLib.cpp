/*
 * Turns the child nodes of a news entry into articles and ranks them. The library keeps the parsed
 * tree; getArticles finds an id in it and builds new articles on each call, still unsorted. An
 * article works out its score while it is built, and sort relies on that number, so a field set
 * later does not move the article.
 */
#include "data/story/NewsArticleLib.h"

#include <algorithm>

#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/Res.h"

namespace kestrova {

NewsArticle::NewsArticle(const Node& tab) {
    if (tab.param(0) == "*") title = tab.joinParams(1);
    if (tab.param(0) == "-") sub = tab.joinParams(1);
    for (const Node& line : tab.nodes) {
        const std::string& kind = line.param(0);
        const auto value = line.hasParam(1) ? std::optional(line.param(1)) : std::nullopt;
        if (kind == "-") sub = line.joinParams(1);
        if (kind == "@") image = value;
        if (kind == "=") factId = value;
        if (kind == "$") stamp = value;
    }
    // Each weight exceeds the sum of those below it: a lone fact at 1000 beats title, sub and
    // image at 111.
    sortScore = (factId ? 1000 : 0) + (title ? 100 : 0) + (sub ? 10 : 0) + (image ? 1 : 0);
}

int NewsArticle::compare(const NewsArticle& a, const NewsArticle& b) {
    if (a.sortScore != b.sortScore) return b.sortScore - a.sortScore;
    // Equal scores mean that both have a fact id or neither does.
    return a.factId && b.factId ? StringUtil::compareStrings(*a.factId, *b.factId) : 0;
}

void NewsArticle::sort(std::vector<NewsArticle>& articles) {
    std::ranges::stable_sort(articles, [](const NewsArticle& a, const NewsArticle& b) { return compare(a, b) < 0; });
}

NewsArticleLib::NewsArticleLib(const Res& res) : tabRoot_(res.getTabParser("assets/data/News.txt").root) {}

std::vector<NewsArticle> NewsArticleLib::getArticles(std::string_view newsId) const {
    const Node* news = tabRoot_.findNode(newsId);
    if (!news) {
        Trace::info("NewsArticleLib", "News not found: {}", newsId);
        return {};
    }
    return std::vector<NewsArticle>(news->nodes.begin(), news->nodes.end());
}

}  // namespace kestrova
