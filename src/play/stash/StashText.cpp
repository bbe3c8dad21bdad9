// The stored form of the snapshot. The names and the order of the fields are part of the format.

#include <list>

#include "app/Maps.h"
#include "app/ObjectCodec.h"
#include "play/stash/Stash.h"

namespace kestrova {

namespace ObjectText {

namespace {

/// Visits a vector that the format stores as a linked list.
template <class Vector>
void linkedList(auto&& field, std::string_view name, Vector& vector) {
    // The list is a copy of the vector. Writing passes the copied items on, and reading lets the
    // field replace them before they go back, so one function serves both directions.
    std::list<typename Vector::value_type> list(vector.begin(), vector.end());
    field(name, list);
    // For a const record Vector is deduced as a const type. The copy back must then be left out,
    // as assign() would not compile.
    if constexpr (!std::is_const_v<Vector>) vector.assign(list.begin(), list.end());
}

// The stored shape of a fact set: a map from each path to a Fact, which carries the same path once
// more.
struct StoredFactSet {
    OrderedMap<Fact> facts;
};

}  // namespace

template <>
struct Enum<StashedGameScreen> {
    static constexpr std::string_view name = "play.stash.StashedGameScreen";
    // Same order as in the declaration of StashedGameScreen. The table holds no numbers, so
    // position is all that ties a name to its enumerator.
    static constexpr std::string_view cases[] = {"DAY", "NIGHT", "END"};
};

template <>
struct Enum<PlatformKind> {
    static constexpr std::string_view name = "app.plat.PlatformKind";
    static constexpr std::string_view cases[] = {"DESKTOP", "TABLET", "PHONE"};
};

template <>
struct Enum<CitationType> {
    static constexpr std::string_view name = "data.CitationType";
    static constexpr std::string_view cases[] = {"WARNING", "LASTWARNING", "PENALTY"};
};

template <>
struct Enum<DeskItemState> {
    static constexpr std::string_view name = "data.DeskItemState";
    // Position matters here as well: a name put in the middle would shift those after it.
    static constexpr std::string_view cases[] = {"NONE",   "REVEALING", "NORMAL", "RETURNINGTODOCK",
                                                 "HIDING", "HIDDEN",    "GIVING", "GIVEN"};
};

template <>
struct Enum<DeskItemPlacement> {
    static constexpr std::string_view name = "data.DeskItemPlacement";
    static constexpr std::string_view cases[] = {"OUTER", "INNER", "FILER", "MOUNT"};
};

// Written by hand because the cases differ in shape: a hit carries the tranq flag as its one
// parameter, and the other kinds carry none.
template <>
struct Codec<AttackResult> {
    static constexpr std::string_view kName = "play.day.AttackResult";
    static constexpr std::string_view kCases[] = {"NONE",         "FAILED_DIDNOTHING", "FAILED_FIREDGUN", "SOLVED",
                                                  "HIT_INNOCENT", "HIT_GUARD",         "HIT_TARGET"};

    // Relies on the order of Kind, where the hits must come last. By the table above, positions 4,
    // 5 and 6 are hits and 0 to 3 are not.
    static bool isHit(AttackResult::Kind kind) { return kind >= AttackResult::Kind::HIT_INNOCENT; }

    static Value toValue(const AttackResult& result) {
        std::vector<Value> params;
        // For a kind that is not a hit, tranq is left out of the stored form and reads back as
        // false.
        if (isHit(result.kind)) params.push_back(Value::ofBool(result.tranq));
        // The number of the kind is the index into kCases, so a new kind needs its name at the
        // same position in the table.
        return Value::ofEnum(kName, kCases[static_cast<size_t>(result.kind)], std::move(params));
    }

    static AttackResult fromValue(const Value& value) {
        const auto kind =
            static_cast<AttackResult::Kind>(value.enumCase(kName, {std::begin(kCases), std::end(kCases)}));
        // HIT_GUARD with one parameter passes, while HIT_GUARD with none or SOLVED with one
        // throws. This also makes sure that items[0] exists before the next line reads it.
        if (value.items.size() != (isHit(kind) ? 1 : 0)) throw Failure("Invalid enum format");
        return {kind, isHit(kind) && value.items[0].asBool()};
    }
};

// In this and the other records, one fields() lists the keys for both writing and reading, so the
// two directions cannot drift apart.
template <>
struct Record<FactValue> {
    static constexpr std::string_view name = "data.FactValue";
    static void fields(auto& record, auto&& field) {
        // A traveller's name refers to the live name generator, so it is never stored.
        std::optional<std::string> noName;
        field("text", record.text);
        // The key is still visited, so it keeps its place in the format. On reading, a name found
        // there lands in the local variable and is dropped.
        field("name", noName);
        field("date", record.date);
        field("localizedText", record.localizedText);
    }
};

template <>
struct Record<Fact> {
    static constexpr std::string_view name = "data.Fact";
    static void fields(auto& record, auto&& field) {
        field("path", record.path);
        field("value", record.value);
    }
};

template <>
struct Record<StoredFactSet> {
    static constexpr std::string_view name = "data.FactSet";
    static void fields(auto& record, auto&& field) { field("facts", record.facts); }
};

// Converts by way of StoredFactSet, so that the stored layout does not depend on how FactSet keeps
// its facts.
template <>
struct Codec<FactSet> {
    static Value toValue(const FactSet& facts) {
        StoredFactSet stored;
        for (const auto& [path, value] : facts) stored.facts.emplace(path, Fact{path, value});
        // The qualification is needed: plain toValue would find the member function being defined,
        // which takes a FactSet.
        return ObjectText::toValue(stored);
    }

    static FactSet fromValue(const Value& value) {
        FactSet facts;
        // The map's key decides the path, and the path repeated inside the Fact is not looked at.
        // Reading facts as a plain member keeps the whole temporary alive for the length of the
        // loop.
        for (const auto& [path, fact] : ObjectText::fromValue<StoredFactSet>(value).facts) facts.set(path, fact.value);
        return facts;
    }
};

template <>
struct Record<Point> {
    // The stored name differs from that of the C++ type. Renaming the type is free, but changing
    // this string changes the format.
    static constexpr std::string_view name = "app.vis.PointData";
    static void fields(auto& record, auto&& field) {
        field("x", record.x);
        field("y", record.y);
    }
};

template <>
struct Record<Citation> {
    static constexpr std::string_view name = "data.Citation";
    static void fields(auto& record, auto&& field) {
        field("type", record.type);
        field("message", record.message);
        field("penaltyMessage", record.penaltyMessage);
        field("penaltyCost", record.penaltyCost);
    }
};

template <>
struct Record<ConfiscatedPaper> {
    static constexpr std::string_view name = "play.day.ConfiscatedPaper";
    static void fields(auto& record, auto&& field) {
        field("id", record.id);
        field("title", record.title);
        field("envelopePaperIdWithIndex", record.envelopePaperIdWithIndex);
        field("originalPaperIdWithIndex", record.originalPaperIdWithIndex);
        field("nation", record.nation);
    }
};

template <>
struct Record<StashedDay> {
    static constexpr std::string_view name = "play.stash.StashedDay";
    static void fields(auto& record, auto&& field) {
        field("id", record.id);
        // This key is listed in requireNestedRecords() too, so a change of its name has to be made
        // in both places.
        field("facts", record.facts);
        field("numDetains", record.numDetains);
        field("numProcessedTravelersPaid", record.numProcessedTravelersPaid);
        field("numProcessedTravelersUnpaid", record.numProcessedTravelersUnpaid);
        field("attackResult", record.attackResult);
        field("numMadeTravelers", record.numMadeTravelers);
        field("hadBomber", record.hadBomber);
        field("hadPoisoning", record.hadPoisoning);
        field("bribeMoney", record.bribeMoney);
        field("tokenIds", record.tokenIds);
        field("nightEventIds", record.nightEventIds);
        field("citations", record.citations);
        field("confiscatedPapers", record.confiscatedPapers);
    }
};

template <>
struct Record<StashedBoothEnv> {
    static constexpr std::string_view name = "play.stash.StashedBoothEnv";
    static void fields(auto& record, auto&& field) {
        field("facts", record.facts);
        // Passing through the list keeps the order, so the latest paper still comes first after
        // reading.
        linkedList(field, "dayPaperIds", record.dayPaperIds);
    }
};

template <>
struct Record<StashedBoothEngine> {
    static constexpr std::string_view name = "play.stash.StashedBoothEngine";
    static void fields(auto& record, auto&& field) {
        field("numTravelers", record.numTravelers);
        field("env", record.env);
    }
};

template <>
struct Record<StashedBoothPaperState> {
    static constexpr std::string_view name = "play.stash.StashedBoothPaperState";
    static void fields(auto& record, auto&& field) {
        field("id", record.id);
        field("pos", record.pos);
        field("page", record.page);
        field("outerImageAngle", record.outerImageAngle);
        field("state", record.state);
        field("placement", record.placement);
    }
};

template <>
struct Record<StashedBooth> {
    static constexpr std::string_view name = "play.stash.StashedBooth";
    static void fields(auto& record, auto&& field) {
        field("engine", record.engine);
        // Newest first here as well, and each element is stored through its own record above.
        linkedList(field, "paperStates", record.paperStates);
        field("shutterOpen", record.shutterOpen);
        field("criminalPosterPinned", record.criminalPosterPinned);
        field("time", record.time);
    }
};

template <>
struct Record<StashedBorder> {
    static constexpr std::string_view name = "play.stash.StashedBorder";
    static void fields(auto& record, auto&& field) { field("borderPan", record.borderPan); }
};

template <>
struct Record<StashedDayScreen> {
    static constexpr std::string_view name = "play.stash.StashedDayScreen";
    static void fields(auto& record, auto&& field) {
        field("booth", record.booth);
        field("border", record.border);
    }
};

// The root of the snapshot. Its four optional parts may be empty here, because which of them are
// needed depends on the screen, and isValid() judges that afterwards.
template <>
struct Record<StashedGame> {
    static constexpr std::string_view name = "play.stash.StashedGame";
    static void fields(auto& record, auto&& field) {
        field("stashVersion", record.stashVersion);
        field("gameVersion", record.gameVersion);
        field("screen", record.screen);
        field("platformKind", record.platformKind);
        field("day", record.day);
        field("storyStateFacts", record.storyStateFacts);
        field("dayScreen", record.dayScreen);
        field("endId", record.endId);
    }
};

}  // namespace ObjectText

namespace {

/// A missing field reads as zero, which for these records would resume a day with an empty booth.
void requireNestedRecords(const ObjectText::Value& value) {
    // Pairs of a record's stored name and a key it must hold. A record with two required keys,
    // such as StashedDayScreen, takes two pairs.
    constexpr std::pair<std::string_view, std::string_view> kRequired[] = {
        {"play.stash.StashedDay", "facts"},        {"play.stash.StashedDayScreen", "booth"},
        {"play.stash.StashedDayScreen", "border"}, {"play.stash.StashedBooth", "engine"},
        {"play.stash.StashedBoothEngine", "env"},  {"play.stash.StashedBoothEnv", "facts"},
    };
    // Any other kind of value ends the descent, whatever it holds. A new required record must
    // therefore be reachable from the root through instances alone.
    if (value.kind != ObjectText::Value::Kind::Instance) return;
    // Looks for the key and not at its value. A StashedBooth without its engine key, for example,
    // throws "play.stash.StashedBooth is missing engine".
    for (const auto& [record, field] : kRequired)
        if (value.text == record && std::ranges::count(value.keys, field, &ObjectText::Value::text) == 0)
            throw Failure(value.text + " is missing " + std::string(field));
    // Goes down into the field values, so the root call reaches the day, the day screen, its
    // booth, the engine and the env in turn.
    for (const auto& item : value.items) requireNestedRecords(item);
}

}  // namespace

std::optional<std::string> StashedGame::toText() const {
    return ObjectText::write(*this);
}

// Does not compare versions: a snapshot of another version may be returned, so the caller has to
// ask isValid() before resuming from it.
StashedGame StashedGame::fromText(std::string_view text) {
    const ObjectText::Value value = ObjectText::parse(text);
    // The root is checked first, since the nested check ignores records that it has no pair for
    // and would let a foreign object through.
    if (value.text != ObjectText::Record<StashedGame>::name) throw Failure("Wrong object type.");
    // Must come before the conversion, after which a missing field can no longer be told from one
    // stored as zero.
    requireNestedRecords(value);
    return ObjectText::fromValue<StashedGame>(value);
}

}  // namespace kestrova
