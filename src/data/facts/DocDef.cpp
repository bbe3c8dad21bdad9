/*
 * Reads a document's XML node into its facts, and answers what follows from a fact's value: the
 * text to cite, the other facts it invalidates, and a random expiration date. Placeholders are
 * filled in during reading, so one node can yield a fact for each nation. Rules keep the order of
 * the XML, and that matters for citations, where the first match wins.
 */
#include "data/facts/DocDef.h"

#include <algorithm>
#include <utility>

#include "app/Geometry.h"
#include "app/Rand.h"
#include "app/StringUtil.h"
#include "app/Xml.h"
#include "data/facts/Fact.h"
#include "data/facts/WorldDef.h"
#include "data/loc/Repl.h"

namespace kestrova {
namespace {

constexpr std::string_view kNoticeErrorsAttribute = "noticeerrorLib";

FactDef readFactDef(const DocDef& doc, const Xml& node, std::string id, std::string val) {
    FactDef def;
    // Joined before the id is moved away on the next line.
    def.path = Fact::join(doc.id, id);
    def.id = std::move(id);
    def.val = std::move(val);
    def.valLoc = node.att("loc", def.val);
    def.prefix = node.att("prefix", "");
    def.editable = node.attBool("editable", false);
    def.format = node.get("format");
    // The document's own setting is the default for its facts, so it has to be set before any fact
    // is read.
    def.noticeErrors = node.attBool(kNoticeErrorsAttribute, doc.noticeErrors);

    const Point range = Point::parse(node.att("range", ""), Point(def.rangeMin, def.rangeMax));
    def.rangeMin = range.x;
    def.rangeMax = range.y;

    for (const Xml* rule : node.elementsNamed("invalidate")) {
        def.invalidateDefs.push_back({rule->att("path"), rule->get("when"), rule->get("whenNot"), rule->get("nation")});
    }
    // The attribute has no condition and goes in first, so getCite picks it for any value, ahead
    // of the cite elements.
    if (const std::string* cite = node.find("cite")) def.citeDefs.push_back({*cite, std::nullopt});
    for (const Xml* rule : node.elementsNamed("cite")) def.citeDefs.push_back({rule->att("val"), rule->get("when")});
    return def;
}

std::string listOnLines(const WorldDef& worldDef, const std::vector<std::string>& ids) {
    return StringUtil::join(worldDef.getLocalizedAll(ids), "\n");
}

/// "*text" stands for any value that holds the text.
bool citesValue(const CiteDef& cite, std::string_view value) {
    if (!cite.when || *cite.when == value) return true;
    // A `when` of "*kg" matches "80 kg", whereas "kg" matches nothing but "kg" itself.
    return cite.when->starts_with('*') && StringUtil::contains(value, std::string_view(*cite.when).substr(1));
}

}  // namespace

// Tries the fact's own cite rules first. Failing those, a rule of the rule book is cited by its
// own text, and any other fact by a general sentence.
std::string FactDef::getCite(const WorldDef& worldDef, std::string_view curVal) const {
    for (const CiteDef& cite : citeDefs) {
        if (citesValue(cite, curVal)) return cite.val;
    }
    if (path.starts_with("Rules/")) return val;

    const std::string paper = worldDef.getLocalized(Fact::getPaperId(path));
    // These two facts concern the paper as a whole, so the sentence names the paper and no fact.
    if (id == "Exists" || id == "Visible") return Repl(worldDef.getLocalized("missing")).getNamed({{"paper", paper}});
    return Repl(worldDef.getLocalized("cite")).getNamed({{"paper", paper}, {"fact", worldDef.getLocalized(id)}});
}

bool FactDef::getInvalidatesPath(std::string_view curValue, std::string_view nation, std::string_view otherPath) const {
    return std::ranges::any_of(invalidateDefs, [&](const InvalidateDef& rule) {
        // An absent nation or `when` sets no condition. An absent whenNot needs no test of its
        // own, since an empty optional never equals a value.
        return rule.path == otherPath && (!rule.nation || rule.nation == nation) &&
               (!rule.when || rule.when == curValue) && rule.whenNot != curValue;
    });
}

std::vector<FactDef::InvalidatedPathDescription> FactDef::debugGetInvalidatedPathDescriptions() const {
    std::vector<InvalidatedPathDescription> descriptions;
    for (const InvalidateDef& rule : invalidateDefs) {
        // Conditions are joined by commas; a rule that has none gets an empty text.
        std::vector<std::string> conditions;
        if (rule.nation) conditions.push_back("nation==" + *rule.nation);
        if (rule.when) conditions.push_back(path + "==" + *rule.when);
        if (rule.whenNot) conditions.push_back(path + "!=" + *rule.whenNot);
        descriptions.push_back({StringUtil::join(conditions, ","), rule.path});
    }
    return descriptions;
}

DocDef::DocDef(const WorldDef& worldDef, const Xml& node)
    : id(node.att("id")),
      stay(node.att("stay", "")),
      multi(node.attBool("multi", false)),
      money(node.attInt("money", 0)),
      sayTrade(node.get("saytrade")),
      achievementId(node.get("achieve")),
      noticeErrors(node.attBool(kNoticeErrorsAttribute, true)) {
    // readFactDef uses this document's id and noticeErrors, which the initializers above have
    // already set.
    for (const Xml* fact : node.elementsNamed("fact")) addFactDefs(worldDef, *fact);
    for (const Xml* clear : node.elementsNamed("clearconfusion")) clearConfusionPaths.push_back(clear->att("path"));
}

void DocDef::addFactDefs(const WorldDef& worldDef, const Xml& node) {
    using StringUtil::replace;
    const std::string& factId = node.att("id");
    std::string val = node.att("val", "");

    // A node for two nations becomes two facts, each with its nation's name in the id and value
    // and that nation's cities, one to a line.
    if (StringUtil::contains(factId, "[NATIONS]")) {
        for (const WorldDef::Nation& nation : worldDef.nations()) {
            const std::string withCities = replace(val, "[ISSUINGCITIES]", listOnLines(worldDef, nation.cities));
            factDefs.push_back(readFactDef(*this, node, replace(factId, "[NATIONS]", nation.name),
                                           replace(withCities, "[NATIONS]", nation.name)));
        }
        return;
    }
    if (StringUtil::contains(val, "[DISTRICTS]")) {
        val = replace(val, "[DISTRICTS]", listOnLines(worldDef, worldDef.districts()));
    }
    factDefs.push_back(readFactDef(*this, node, factId, std::move(val)));
}

double DocDef::generateExpirationDate(Rand& rand, double nowDate, double durationInMonths) const {
    constexpr double kLongLivedDays = 700;
    constexpr double kDaysPerMonth = 31;
    constexpr double kDaysBeyondStay = 5;
    constexpr double kLeastSpreadDays = 60;

    const auto fact = std::ranges::find(factDefs, "ExpirationDate", &FactDef::id);
    // Without such a fact the date is today's, and no random number is drawn.
    if (fact == factDefs.end()) return nowDate;

    double min = fact->rangeMin;
    double max = fact->rangeMax;
    // Only a range reaching beyond 700 days is fitted to the stay. For 24 months, min rises to 24
    // * 31 + 5 = 749, and a max of 720 is then raised to 809 so that min stays below max. A
    // shorter range ignores the stay.
    if (durationInMonths != 0 && max > kLongLivedDays) {
        min = std::max(min, durationInMonths * kDaysPerMonth + kDaysBeyondStay);
        max = std::max(min + kLeastSpreadDays, max);
    }
    // With min 98 and max 1000, a random() of 0.5 gives 549 days from now.
    return nowDate + min + (max - min) * rand.random();
}

}  // namespace kestrova
