/*
 * Loads a content database for each pair of device kind and language when it is first asked for,
 * and keeps it until the program ends.
 */
#include "support/data/TestDb.h"

#include <map>
#include <utility>

#include "app/Failure.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

const Res& inLanguage(Res& res, const std::string& languageCode) {
    if (!res.loadLanguage(languageCode)) throw Failure("The language pack does not load: " + languageCode);
    return res;
}

struct LoadedDb {
    LoadedDb(PlatformKind kind, const std::string& languageCode)
        : platform(kind), db(inLanguage(platform.res, languageCode)) {}

    // Must come before db, which is built from its res.
    TestPlatform platform;
    Db db;
};

}  // namespace

const Db& testDb(PlatformKind kind, const std::string& languageCode) {
    // A map does not move its entries, so references handed out earlier stay valid as more are
    // added.
    static std::map<std::pair<PlatformKind, std::string>, LoadedDb> loaded;
    return loaded.try_emplace({kind, languageCode}, kind, languageCode).first->second.db;
}

}  // namespace kestrova
