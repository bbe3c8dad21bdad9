#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/facts/DocDef.h"
#include "data/facts/FactGroup.h"
#include "data/facts/FactSet.h"
#include "data/facts/WorldDef.h"

namespace kestrova {

class Res;

/// Facts.xml: the tables of the world, and on top of them the papers with their facts and the groups of facts that
/// must agree. A query about a paper or a fact that it does not define gives the neutral answer.
class FactLib : public WorldDef {
public:
    explicit FactLib(const Res& res);
    /// Takes the file's root element.
    explicit FactLib(const Xml& root);
    FactLib(const FactLib&) = delete;
    FactLib& operator=(const FactLib&) = delete;

    const DocDef* findDoc(std::string_view paperId) const;
    const FactDef* findFact(std::string_view path) const;

    /// The paper's facts with their fixed values, in the order of the file.
    FactSet getFacts(std::string_view paperId) const;
    bool isMultiPaper(std::string_view paperId) const;
    int getPaperMoney(std::string_view paperId) const;
    std::optional<std::string> getPaperAchievementId(std::string_view paperId) const;
    std::optional<std::string> getPaperSayTrade(std::string_view paperId) const;
    std::span<const std::string> getClearConfusionFactPaths(std::string_view paperId) const;
    double generatePaperExpirationDate(Rand& rand, std::string_view paperId, double nowDate,
                                       double durationInMonths) const;

    /// Empty for a paper without a stay.
    std::string_view getPaperStay(std::string_view paperId) const;
    bool getPaperPersistsForGame(std::string_view paperId) const { return getPaperStay(paperId) == "game"; }
    /// Whether the paper outlasts its traveller, for the day or for the game.
    bool getPaperPersists(std::string_view paperId) const;
    std::vector<std::string> getPersistPaperIds() const;

    /// Skips the "~" that marks a confusing value in scripts.
    bool hasFact(std::string_view path) const;
    bool getFactIsEditable(std::string_view path) const;
    /// `def` for an undefined fact; nothing for a defined one without a format.
    std::optional<std::string> getFactFormat(std::string_view path, std::string_view def = {}) const;
    std::string getFactPrefix(std::string_view path) const;
    bool getFactInvalidatesPath(std::string_view path, std::string_view value, std::string_view nation,
                                std::string_view otherPath) const;
    bool getShouldNoticeError(std::string_view path) const;
    /// "UNKNOWN" for an undefined fact.
    std::string getCiteText(std::string_view path, std::string_view value) const;

    std::vector<FactGroup> getFactGroups(std::string_view nationality) const;
    /// A script's own group, with its patterns and "[NATION]" expanded.
    FactGroup getExpandedFactGroup(const FactGroup& group, std::string_view nationality) const;

    std::optional<std::string> getConfiscationWhen(std::string_view confiscationId) const;
    std::optional<std::string> getConfiscationRuleDesc(std::string_view confiscationId) const;
    std::optional<std::string> getConfiscationErrorDesc(std::string_view confiscationId) const;

    std::vector<FactDef::InvalidatedPathDescription> debugGetInvalidatedPathDescriptions(std::string_view path) const;
    std::vector<std::string> debugGetAllPaperIds() const;
    FactSet debugGetAllFacts() const;

private:
    std::map<std::string, DocDef, std::less<>> docDefs_;
    /// Keys and values both point into `docDefs_`.
    std::unordered_map<std::string_view, const FactDef*> factDefs_;
    std::vector<std::string> factPaths_;
    std::vector<GroupDef> groupDefs_;
};

}  // namespace kestrova
