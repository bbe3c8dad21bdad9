#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/formats/TabParser.h"

namespace kestrova {

class Res;

/// One piece of the morning paper.
struct NewsArticle {
    NewsArticle() = default;
    explicit NewsArticle(const Node& tab);

    std::optional<std::string> title;
    std::optional<std::string> sub;
    std::optional<std::string> image;
    std::optional<std::string> stamp;
    std::optional<std::string> factId;
    /// How far up the page it goes: a fact outweighs a title, a title a sub text, a sub text a picture.
    int sortScore = 0;

    /// Negative when `a` is printed before `b`, 0 when they tie.
    static int compare(const NewsArticle& a, const NewsArticle& b);
    /// Into the order of `compare`; ties stay as they are.
    static void sort(std::vector<NewsArticle>& articles);

    const std::optional<std::string>& textForBulletin() const { return title ? title : sub; }
};

/// The articles of News.txt, grouped under the ids that the day table names.
class NewsArticleLib {
public:
    explicit NewsArticleLib(const Res& res);

    /// In file order; none for an unknown id.
    std::vector<NewsArticle> getArticles(std::string_view newsId) const;

private:
    Node tabRoot_;
};

}  // namespace kestrova
