#pragma once

#include <string>
#include <vector>

#include "app/Maps.h"
#include "data/story/NewsArticleLib.h"

namespace kestrova {

class Db;
class FactSet;
class Rand;

/// The morning paper: the day's own news, what yesterday's travellers caused, and filler to make up three items.
struct DayNews {
    DayNews(const Db& db, Rand& rand, const FactSet& storyFacts, int dayId, double date);

    /// The story fact that lists the news which travellers caused on that day.
    static std::string getStorageFactPath(int dayId);

    int dayId;
    double date;
    /// In the order of printing. Each has a fact id.
    std::vector<NewsArticle> articles;
    /// From "News0", "News1"... to the fact id of the article in that slot.
    StringMap factIdRemap;
};

}  // namespace kestrova
