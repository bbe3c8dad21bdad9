#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "app/Rand.h"
#include "data/facts/FactGroup.h"
#include "data/facts/FactSet.h"
#include "data/script/ErrorMaker.h"
#include "data/script/Op.h"
#include "play/day/ActionResult.h"
#include "play/day/DayRun.h"

namespace kestrova {

class Day;
class FactLib;
class Image;
class Traveler;
enum class EmblemStatus;
struct PaperDef;
struct Speech;
struct StashedBoothEnv;

/// The facts of the booth for one working day: the papers that are present, the traveller, which of his facts are
/// wrong, and what has been said. Papers, scripts and the inspection read and write facts only through it.
///
/// A path that begins "Day/" belongs to the day, one that begins "Game/" or "Night/" to the story, and any other to
/// the booth's own set. Whether two facts agree is never found by comparing them: it follows from the paths that
/// errors have marked invalid.
class BoothEnv {
public:
    static constexpr int kTranscriptLinesPerPage = 10;

    struct PaperIdAndPageIndex {
        std::string paperId;
        int pageIndex = 0;
    };

    /// Lays out the rule book, the transcript, the bulletin, the day's extra papers and those kept from earlier days.
    BoothEnv(const BoothEnvRun& run, Day& day);
    BoothEnv(const BoothEnv&) = delete;
    BoothEnv& operator=(const BoothEnv&) = delete;

    double nowDate() const;

    StashedBoothEnv makeStash() const;
    /// Leaves exactly the snapshot's papers and facts. For a fresh environment.
    bool restoreFromStash(const StashedBoothEnv& stash);

    // Papers

    /// Generates the paper's open facts, and credits the day with its money or token.
    void addPaper(const std::string& paperId);
    int getNextMultiPaperIndex(std::string_view paperId) const;
    /// The papers to be shown, sorted: those that are neither missing nor kept back.
    std::vector<std::string> getPaperIdWithIndexes() const;
    bool hasPaper(std::string_view idWithIndex) const;
    /// Whether this traveller has shown the paper, even if it has gone since.
    bool hadPaper(std::string_view paperId) const;
    bool getPaperIsVisible(std::string_view idWithIndex) const;
    /// The papers that stay for the rest of the story.
    std::vector<std::string> getStayingPaperIds() const;
    /// The definition that fits the traveller's nation; null when there is none.
    const PaperDef* findPaperDef(std::string_view paperId) const;

    // Facts

    void setFactValue(std::string_view path, FactValue value);
    const FactValue* getFactValue(std::string_view path) const;
    std::string getFactValueText(std::string_view path, std::string_view def = {}) const;
    /// The earliest invalid path that is this one or makes it wrong. Null when it is right, or the booth is empty.
    const std::string* findInvalidFactPath(std::string_view path) const;
    bool isValid(std::string_view path) const { return findInvalidFactPath(path) == nullptr; }
    /// Gives the fact a wrong value, unless it is wrong already. `op` holds the interrogation.
    void setFactInvalid(const std::string& path, OpPtr op);
    void setFactValid(const std::string& path);
    /// The true value of a generated fact, or a wrong one.
    FactValue makeFactValue(std::string_view path, bool valid, bool confusing = false);

    // Travellers and scripts

    /// Makes the day's next traveller with his papers and errors. Only papers that stay outlast the one before.
    void makeNewTraveler();
    void clearTraveler() { traveler.reset(); }
    void applyError(const ErrorPtr& error);
    /// Blocks and commands are the engine's to run, and do nothing here.
    ActionResult applyOp(const OpPtr& op);
    /// Nothing when the DEFAULT script has no such response at present.
    std::optional<OpList> getDefaultRunOps(std::string_view opId) const;
    /// A condition of speech or of a confiscation rule, written with or without blanks.
    bool testExpression(std::string_view expression) const;
    /// The condition that begins at token `start`, with fact paths as its left sides.
    bool testCondition(std::span<const std::string> tokens, int start = 0) const;
    std::string expandExpressionLhs(std::string_view lhs) const { return getFactValueText(lhs); }

    // Speech

    /// One of the response's lines that fit the facts. An id without a response is itself the line.
    Speech getSpeech(std::string_view responseId = "default",
                     const std::optional<std::string>& overrideFactPath = std::nullopt);
    /// Replaces each "${path}" by the text of that fact.
    std::string expandComplexVars(std::string text) const;
    int getTranscriptPageCount() const;
    /// The fact that the line shown by a mark such as "Speech3" is about; empty when there is none.
    std::string getTranscriptFactPath(std::string_view markFactId) const;

    // Inspection and judgement

    /// The first group that holds both decides.
    FactRelationship getFactRelationship(std::string_view pathA, std::string_view pathB) const;
    /// The invalidation behind the discrepancy between exactly two paths, the earliest if there are several; or null.
    OpPtr getOpForInvalidFactPaths(std::span<const std::string> paths) const;
    /// Whether the inspector should turn the traveller away.
    bool hasErrors(bool debugIncludingUnnoticeableErrors = false) const;
    /// The reasons of a citation for a wrong decision, one to a line.
    std::string getCiteText() const;
    bool wantConfiscatePassport() const;
    bool canPutInFiler(std::string_view paperId) const;
    std::string getPaperNameInFiler(std::string_view idWithIndex) const;

    // What papers show

    /// Turns a slot such as "Rule2" or "News0" into the fact that fills it today. Any other id stays as it is.
    std::string getRemappedFactId(std::string_view factId) const;
    /// The fact behind a visual of an open page; the paper itself when the visual shows none.
    std::string getFactPathForInnerVisual(const PaperDef& paperDef, std::string_view idWithIndex, int pageIndex,
                                          std::string_view markName) const;
    /// A fact id of "%path" shows a fact of any scope. Empty when the fact is absent.
    std::string getLocalizedText(std::string_view paperId, std::string_view factId) const;
    /// Null when the fact shows no picture.
    std::shared_ptr<const Image> getImage(std::string_view paperId, std::string_view factId, double scale,
                                          std::uint32_t textColor, std::uint32_t backColor);
    /// Whether `getImage` would give a picture.
    bool hasImage(std::string_view paperId, std::string_view factId) const;
    EmblemStatus getEmblemStatus(std::string_view paperId, std::string_view factId) const;

    // For the automated player and for developers

    bool autoCanInspectFactPath(std::string_view factPath) const;
    bool autoGetFactPathIsMissingEmblem(std::string_view factPath) const;
    /// The pairs on different papers that would show up the traveller's errors now.
    std::vector<CorrelationPair> autoGetInspectableErrorPairs() const;
    /// A spoken fact is found in the transcript. The page index is -1 when no page shows the fact.
    std::optional<PaperIdAndPageIndex> autoGetPaperIdAndPageIndexWithFactPath(std::string_view factPath) const;
    int autoGetPageIndexWithLink(std::string_view paperId, std::string_view link) const;
    /// Also true for a passport to escape with, once the first is taken and until there are enough.
    bool autoGetWantConfiscatePassport(int numEscapePassportsWanted) const;

    bool debugIsErrorRelatedFactPath(std::string_view path) const;
    std::vector<std::string> debugGetInvalidFactPaths() const;
    OpPtr debugGetInvalidFactPathOp(std::string_view path) const;
    /// Throws when the paper is not present.
    double debugGetPaperExpirationDate(std::string_view idWithIndex) const;
    std::string getDebugDescriptionForFactPath(std::string_view path) const;
    void traceAllFacts() const;

    const std::vector<ErrorPtr>& appliedErrors() const { return appliedErrors_; }
    const std::vector<FactGroup>& factGroups() const { return factGroups_; }

    const BoothEnvRun& run;
    Day& day;
    /// Behind the traveller, his errors, his papers, his words and every page that is opened.
    Rand rand;
    /// Null while the booth is empty.
    std::shared_ptr<Traveler> traveler;
    /// The booth's own facts.
    FactSet facts;

private:
    struct PaperInfo {
        std::string id;
        int multiPaperIndex = 0;
        double expirationDate = 0;
    };
    struct InvalidFactInfo {
        std::string path;
        OpPtr op;
    };

    const FactLib& factLib() const;
    FactSet& scopeOf(std::string_view path);
    const FactSet& scopeOf(std::string_view path) const;

    void addRulebook();
    void addBulletinForDay();
    void addOpeningPaper(const std::string& paperId);
    void creditPaper(const std::string& paperId);
    /// `multiPaperIndex` counts only for a paper that may be present several times.
    void placePaper(const std::string& paperId, int multiPaperIndex);
    void addPaperInfo(const std::string& paperId, int multiPaperIndex);
    void addPaperFacts(const std::string& paperId);
    ActionResult removePaper(const std::string& idWithIndex);
    void saveStayingPaperIds();
    bool paperExists(std::string_view idWithIndex) const;
    FactSet getPersistingFacts() const;

    void forgetLastTraveler();
    ErrorPtr makeAdditionalError(const Error& mainError, ErrorContext& context);
    ActionResult say(std::string_view speechId);
    ActionResult invalidateFact(const OpPtr& op, std::string_view scriptPath);
    FactValue evaluateSetFact(const Op::SetFact& op) const;

    Speech makeSpeech(std::string_view responseId, const std::optional<std::string>& overrideFactPath, int depth);
    std::string expandSpeechReferences(std::string text, const std::optional<std::string>& factPath, int depth);

    const InvalidFactInfo* findInvalidFactInfo(std::string_view path) const;
    std::shared_ptr<const Image> getFaceImage(std::string_view paperId, double scale, std::uint32_t textColor,
                                              std::uint32_t backColor);
    std::shared_ptr<const Image> getPhotoImage(std::string_view factId);
    std::shared_ptr<const Image> getContrabandImage(Rand& generator, std::string_view factId) const;
    std::shared_ptr<const Image> getUnscaledImage(std::string_view path, const std::string& text,
                                                  std::uint32_t textColor, std::uint32_t backColor);
    /// -1 when the paper is unknown or no page shows the fact.
    int findPageIndexWithFact(std::string_view idWithIndex, std::string_view factId) const;

    ErrorMaker errorMaker_;
    /// By id with index, in the order of arrival.
    OrderedMap<PaperInfo> paperInfos_;
    std::vector<std::string> hadPaperIds_;
    std::vector<ErrorPtr> appliedErrors_;
    std::vector<FactGroup> factGroups_;
    /// In the order of invalidation.
    std::vector<InvalidFactInfo> invalidFacts_;
    std::vector<std::string> confusingFactPaths_;
    std::vector<std::string> clearedConfusionPaths_;
    /// For each line of the transcript, the fact that it is about.
    std::vector<std::string> transcriptFactPaths_;
};

}  // namespace kestrova
