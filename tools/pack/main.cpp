/*
 * The command line of the packing tool: checks the arguments, then builds the content, lists
 * strings or saves the icon. It exits with 0 on success, 1 when something throws and 2 on wrong
 * usage; messages go to the error stream, so a printed CSV can be redirected cleanly.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Failure.h"
#include "app/plat/WindowIcon.h"
#include "app/vis/Image.h"
#include "pack/Packer.h"
#include "pack/Strings.h"

namespace {

using namespace kestrova::pack;

constexpr const char* kUsage =
    R"(usage: kestrova-pack build OUT FOLDER...      write OUT/assets/Art.dat and OUT/loc/*.zip
       kestrova-pack strings CODE FOLDER...   print every string to translate, as that language's Loc.csv
       kestrova-pack missing CODE FOLDER...   print only the rows that it has not translated yet
       kestrova-pack icon OUT.png             write the window's icon, for the desktop's menu

Each FOLDER may hold assets/ and loc/CODE/; a later folder's files replace an earlier one's.
)";

int run(const std::string& command, const std::string& subject, const std::vector<std::filesystem::path>& folders) {
    Content content = Content::read(folders);
    // Content::read() passes over missing folders, so a mistyped path would otherwise go unnoticed
    // until here.
    if (content.assets.empty()) throw kestrova::Failure("None of the folders has anything in assets/");

    if (command == "build") {
        writeContent(content, subject);
        return 0;
    }
    // A language without files gets an empty map from this lookup, and its strings are then listed
    // as untranslated.
    auto rows = listStrings(content.assets, content.languages[subject]);
    if (command == "missing") std::erase_if(rows, [](const Translatable& row) { return !row.translation.empty(); });
    // The flush makes a failed write show up while it can still change the exit code.
    if (!(std::cout << toCsv(rows) << std::flush)) throw kestrova::Failure("Cannot write the list");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool wantsIcon = args.size() == 2 && args[0] == "icon";
    if (!wantsIcon && (args.size() < 3 || (args[0] != "build" && args[0] != "strings" && args[0] != "missing"))) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        // The second argument is the output folder for "build" and the language code for the other
        // two.
        if (!wantsIcon) return run(args[0], args[1], {args.begin() + 2, args.end()});
        kestrova::makeWindowIcon()->save(args[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kestrova-pack: " << error.what() << '\n';
        return 1;
    }
}
