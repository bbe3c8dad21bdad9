/*
 * Builds the files of a small, fixed game database and starts a story on them. The texts below are
 * the heads of the data files; filesOf appends the test's additions, closes the XML, and fills up
 * with files of the built game archive whose names are not taken. SmallWorld then makes res from
 * the files, db from res and story from db, which relies on the members being declared in that
 * order.
 */
#include "support/play/SmallWorld.h"

#include <vector>

#include "app/BuildSettings.h"
#include "app/plat/Archive.h"
#include "app/plat/Files.h"
#include "app/vis/Image.h"

namespace kestrova {
namespace {

// The root tag stays open, as filesOf appends setup.facts and then closes it. The names must agree
// with the other texts: kErrors uses Passport/ExpirationDate and Permit/Visible, kPapers uses the
// emblem Corvane, and NeedPermit is the default rule in dayTable.
constexpr const char* kFacts = R"(<facts>
<nations>
    <nation name="Kalvoria" cities="Ostrel;Varnholt"/><nation name="Hollmark" cities="Skarre"/>
    <nation name="Vesk" cities="Zelkov"/><nation name="Sadrin" cities="Mezrah"/>
</nations>
<durations><duration val="0.5" text="fortnight" purposes="KIN"/><duration val="2" text="season" purposes="WORK"/></durations>
<jobs><job val="Diver"/></jobs>
<districts><district val="Newbank"/></districts>
<vaccines><vaccine val="POLIO"/><vaccine val="TYPHUS"/><vaccine val="MUMPS"/><vaccine val="RABIES"/></vaccines>
<purposes>
    <purpose val="KIN" nations="Kalvoria Hollmark Vesk Sadrin"/><purpose val="WORK" nations="Kalvoria Hollmark Vesk"/>
</purposes>
<autopapers/>
<confiscations>
    <confiscation id="Hollmark" when="Traveler/Nationality == Hollmark" desc="Hold them" error="Not held"/>
</confiscations>
<rulebook><page id="basics"/><page id="held" confiscation="Hollmark"/></rulebook>
<misc hiddenAdditionalErrorPerc="1" speechAdditionalErrorPerc="0"/>
<locs><loc id="cite" val="$paper: $fact"/><loc id="missing" val="No $paper"/><loc id="district" val="$0 ward"/></locs>
<groups>
    <group id="Name"><path val=".*/Name"/></group>
    <group id="Date"><path val=".*/ExpirationDate"/><path val="Booth/Clock"/></group>
    <group id="Seal"><path val="Permit/Emblem/Corvane"/><path val="Permit" proxy="Permit/Emblem/Corvane"/>
        <path val="Rules/NeedPermit"/></group>
    <group id="Missing"><path val="Booth/Counter" proxy="Permit/Exists"/><path val="Rules/NeedPermit"/></group>
</groups>
<paper id="Traveler"><fact id="Nationality"/></paper>
<paper id="Booth"><fact id="Clock" val="-"/><fact id="Counter" val="-"/></paper>
<paper id="Rules" stay="day"><fact id="NeedPermit" val="Bring a permit"/></paper>
<paper id="Bulletin" stay="day"/>
<paper id="Transcript" stay="day"/>
<paper id="Passport"><fact id="Name" format="Last, First"/><fact id="ExpirationDate"/><fact id="Gender"/></paper>
<paper id="Permit">
    <fact id="Exists"/><fact id="Visible" editable="true"><invalidate path="Permit/Exists" when="NO"/></fact>
    <fact id="Name" format="FIRST LAST"/><fact id="ExpirationDate"/><fact id="Emblem/Corvane"/>
    <fact id="Smudge" noticeerrorLib="false"/>
</paper>
<paper id="IdentityRecord"><fact id="Alias" prefix="aka "/></paper>
<paper id="Fingerprints" saytrade="There."><clearconfusion path="Permit/Name"/></paper>
<paper id="Citation" multi="true" stay="day"/>
<paper id="FilerEnvelope" multi="true" stay="day"/>
<paper id="Cash" multi="true" stay="day" money="10"/>
<paper id="TokenOwl" stay="game"/>
)";

// Left open like kFacts, so that setup.papers come after the fixed ones. The papers all use
// Blank.png, which filesOf draws itself. SeizureSlip, FingerprintsBlank and Photo are defined only
// here, while Traveler, Booth and Bulletin have facts but no looks.
constexpr const char* kPapers = R"(<papers><sounds id="paper"/><carousel/>
<paper id="Rules" outer="Blank.png"><page id="basics" image="Blank.png"><mark text="$Rule0" pos="0 9"/></page></paper>
<paper id="Transcript" outer="Blank.png">
    <page image="Blank.png"><mark text="$Speech0" pos="0 9"/></page><page image="Blank.png"/><page image="Blank.png"/>
</paper>
<paper id="Passport" outer="Blank.png" fromtraveler="true" stampable="true" canconfiscate="true">
    <page image="Blank.png"><mark text="$Name" pos="0 9"/><mark text="$ExpirationDate" pos="0 19"/></page>
</paper>
<paper id="Permit" outer="Blank.png" fromtraveler="true">
    <page image="Blank.png"><mark text="$Name" pos="0 9"/><mark emblem="Corvane" emblemrect="10 20 60 50"/></page>
</paper>
<paper id="SeizureSlip" outer="Blank.png" fromtraveler="true" stampable="true"/>
<paper id="FingerprintsBlank" outer="Blank.png" trade="Fingerprints"/>
<paper id="Fingerprints" outer="Blank.png"/>
<paper id="IdentityRecord" outer="Blank.png"/>
<paper id="Photo" outer="Blank.png"/>
<paper id="Citation" outer="Blank.png"><page image="Blank.png"><mark text="$Message" wrap="60" pos="0 9"/></page></paper>
<paper id="FilerEnvelope" outer="Blank.png"/>
<paper id="Cash" outer="Blank.png"/>
<paper id="TokenOwl" outer="Blank.png"/>
)";

// Ends with a newline, so that setup.errors begins on a line of its own.
constexpr const char* kErrors = R"(
Passport-Expired<generic>
	\ Passport
	! Passport/ExpirationDate
		> Interrogate
			" ask-date
			@ Detain
Permit-Missing
	! Permit/Exists
Permit-Hidden
	! Permit/Visible
		> Interrogate
			^ Permit/Visible
Permit-Alias
	! ~Permit/Name
		> Interrogate
			@ Fingerprint
	= IdentityRecord/Alias Permit/Name
)";

// Makes the CSV text of a three-day table, with one row for each key up to its colon. A day takes
// the cell "ROW:2" if there is one, then "ROW", then nothing. With "FILL:2" set to B, the row
// reads FILL,"A","B","A".
std::string dayTable(std::map<std::string, std::string> cells) {
    // insert keeps keys that are already there, so the test's cells win over these defaults.
    cells.insert(
        {{"DESC", "a day"}, {"FILL", "A"}, {"DURATION", "5"}, {"DURATION_SLOW", "8"}, {"RULES", "NeedPermit"}});
    std::map<std::string, std::string> rows;
    for (const auto& [key, text] : cells) {
        const std::string row = key.substr(0, key.find(':'));
        // "FILL" and "FILL:2" lead to the same row. It is started afresh each time, as appending
        // would give it six columns.
        rows[row] = row;
        for (const char* column : {":1", ":2", ":3"}) {
            rows[row] += ",\"" +
                         (cells.contains(row + column) ? cells.at(row + column)
                          : cells.contains(row)        ? cells.at(row)
                                                       : "") +
                         "\"";
        }
    }
    std::string table = "DAY,1,2,3\n";
    for (const auto& [row, line] : rows) table += line + "\n";
    return table;
}

std::vector<Archive::File> filesOf(const SmallWorld::Setup& setup) {
    // Unpacked once and kept for later worlds. The game's archive must have been built already, or
    // value() throws.
    static const std::vector<Archive::File> real =
        Archive::unpack(files::read(builtDataDir() / PlatformDisk::kArchiveName).value(), build::kArchiveKey);

    std::map<std::string, std::string> own = setup.files;
    // Files that the test gives whole are in the map already and insert does not replace them. The
    // fixed text and the additions for such a file then go unused.
    own.insert({{"Facts.xml", kFacts + setup.facts + "</facts>"},
                {"Papers.xml", kPapers + setup.papers + "</papers>"},
                {"Errors.txt", kErrors + setup.errors},
                {"Travelers.txt", setup.travelers},
                {"Speeches.txt", "default\n\t...\n" + setup.speeches},
                {"News.txt", "NOTHING\n"},
                {"Days.csv", dayTable(setup.cells)},
                {"Endless.csv", dayTable(setup.cells)}});

    std::vector<Archive::File> files{{"assets/papers/Blank.png", Image(100, 100).toPng()}};
    for (const auto& [name, text] : own) files.push_back({"assets/data/" + name, text});
    for (const Archive::File& file : real) {
        // The keys of own are bare names, so only the last part of the archive's path counts:
        // assets/data/Facts.xml is left out because Facts.xml is taken. A name without a slash is
        // compared whole, as npos + 1 wraps round to 0.
        if (!own.contains(file.name.substr(file.name.rfind('/') + 1))) files.push_back(file);
    }
    return files;
}

}  // namespace

SmallWorld::SmallWorld(const Setup& setup) : res(filesOf(setup)), db(res), story(db, setup.kind) {}

}  // namespace kestrova
