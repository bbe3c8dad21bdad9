// The bulletin's teaching pages: three steps each, a sketch beside a few words.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "papers/Bulletin.h"
#include "papers/Sketches.h"
#include "papers/Stationery.h"

namespace kestrova::art {
namespace {

// One row of a lesson. The words are only a view, so their text must outlive the call to lesson,
// as string literals do.
struct Step {
    Canvas picture;
    std::string_view words;
};

// Sets three steps below one another on a bulletin page. A step takes kHeight + 4 rows, which
// leaves two rows between its frame and the next. The last frame ends at row 31 + 3 * kHeight, and
// bulletinPage keeps rows up to 165 free, so sketch::kHeight may be 44 at most.
Canvas lesson(std::string_view heading, const std::array<Step, 3>& steps) {
    // Words start at column 65, so 80 pixels bring them to column 144 and leave 5 columns clear at
    // the right, as many as there are left of the frames.
    constexpr int kTextWidth = 80;
    constexpr int kMostLines = 6;
    Canvas page = bulletinPage(heading);
    int y = 23;
    for (const Step& step : steps) {
        const std::string words = wrapped(Type::Small, step.words, kTextWidth);
        // The wrapped text has one line more than it has breaks: two breaks make three lines.
        // Empty words still count as one line.
        const int lines = 1 + static_cast<int>(std::ranges::count(words, '\n'));
        // Too many lines end the drawing with an exception instead of running into the next step.
        // The message quotes the words, so that the text to shorten can be found.
        if (lines > kMostLines) throw std::length_error("Too long for its step: " + std::string(step.words));
        // The frame is sized by the sketch constants and not by the picture, so a step with an
        // empty picture still gets its full frame. It sits one pixel outside the sketch and covers
        // none of it.
        page.paste(step.picture, 6, y).frame(5, y - 1, sketch::kWidth + 2, sketch::kHeight + 2, kBulletinPrint);
        // Centres the block of lines on the height of the frame. If that were 46 rows and the
        // lines took 24, the words would begin 11 rows below y.
        page.text(Type::Small, words, 65, y + (sketch::kHeight + 2 - lines * lineHeight(Type::Small)) / 2,
                  kBulletinPrint);
        y += sketch::kHeight + 4;
    }
    return page;
}

// drawInspection sets this last for both layouts, so it must not come to depend on the layout.
Step questionStep() {
    return {sketch::question(),
            tr("If they disagree, you may question the traveller.", "Bei Widerspruch dürfen Sie nachfragen.")};
}

Canvas drawDesk() {
    // Of the three opening braces, two belong to std::array and the array inside it, and the third
    // opens the first Step. A fourth step would not compile, but a missing one would, and would
    // leave an empty frame without words.
    return lesson(tr("AT THE WINDOW", "AM SCHALTER"),
                  {{{sketch::callNext(), tr("Press the booth out on the road to call the next traveller.",
                                            "Ein Druck auf das Häuschen draußen ruft den Nächsten.")},
                    {sketch::openPassport(), tr("Bring his papers to your desk to read them.",
                                                "Holen Sie die Papiere zum Lesen auf den Tisch.")},
                    {sketch::ruleBook(), tr("The rule book says who may cross today.",
                                            "Das Dienstbuch sagt, wer heute passieren darf.")}}});
}

/// The first picture differs by layout, so it is a wordless mark of its own that is laid over the page.
Canvas drawStamps() {
    // The empty Canvas keeps the first frame free for the mark that kExhibit adds as
    // BulletinStamps. That mark must fit the place of a first sketch, whose corner is at (6, 23).
    return lesson(
        tr("THE STAMPS", "DIE STEMPEL"),
        {{{Canvas(), tr("Pull out the stamps. Green admits, red refuses.",
                        "Stempel hervorziehen. Grün lässt ein, Rot lehnt ab.")},
          {sketch::stampLands(), tr("Lay the passport under one and press it.", "Pass darunter legen und drücken.")},
          {sketch::handBack(),
           tr("Hand every paper back through the window.", "Alle Papiere durch das Fenster zurückgeben.")}}});
}

/// Phones take rows 0 to 129 from their own version, so the last step is the same in both.
Canvas drawInspection(bool phone) {
    // Here the layouts differ in both picture and words. Only the heading and the first two steps
    // may depend on `phone`: a last step that did would show halves of two versions where the
    // phone's rows end.
    const Step choose =
        phone ? Step{sketch::pinnedEntry(), tr("Tap an entry. It stays at the edge while you swipe to a second.",
                                               "Eintrag antippen. Er bleibt am Rand, bis der zweite gewählt ist.")}
              : Step{sketch::dateAgainstClock(), tr("Pick two things: a date and the clock, a photograph and the face.",
                                                    "Zwei Dinge wählen: Datum und Uhr, Lichtbild und Gesicht.")};
    return lesson(tr("INSPECTION", "PRÜFEN"),
                  {{{sketch::inspectButton(),
                     tr("Press the inspect button at the bottom right.", "Prüftaste unten rechts drücken.")},
                    choose,
                    questionStep()}});
}

Canvas drawTouch() {
    // This page has no second version, so its words may speak of fingers throughout.
    return lesson(tr("THE GLASSES", "DIE LUPEN"),
                  {{{sketch::magnifiers(), tr("While you inspect, a glass follows your finger.",
                                              "Beim Prüfen folgt eine Lupe Ihrem Finger.")},
                    {sketch::faceAgainstPhoto(), tr("Lift the finger to pick what is under the glass.",
                                                    "Loslassen wählt, was unter der Lupe liegt.")},
                    {sketch::dateAgainstClock(),
                     tr("Two fingers pick two things at once.", "Zwei Finger wählen zwei Dinge zugleich.")}}});
}

/// Phones take the rows from 69 down from their own version, so the first step is the same in both.
Canvas drawMissing(bool phone) {
    // Only these words depend on `phone`; the three pictures are shared. The heading and the first
    // step must stay free of it, since phones keep the rows above 69 from the common page.
    const std::string_view choose =
        phone ? tr("Inspect. Tap the rule, then the counter under the window.",
                   "Prüfen. Die Regel antippen, dann die Theke am Fenster.")
              : tr("Inspect. Pick the rule and the counter.", "Prüfen. Die Regel und die Theke wählen.");
    return lesson(tr("A MISSING PAPER", "FEHLENDE PAPIERE"),
                  {{{sketch::ruleBook(),
                     tr("Find the rule that asks for the paper.", "Die Regel suchen, die das Papier verlangt.")},
                    {sketch::ruleAgainstCounter(), choose},
                    {sketch::question(), tr("Ask for it. It may only be in another pocket.",
                                            "Nachfragen. Oft steckt es in einer anderen Tasche.")}}});
}

Canvas drawDetention() {
    // dropButton stands for the detain button here, for the fingerprint button in drawPrints and
    // for the search button in drawSearch. A sign that suits just one of them would be wrong on
    // the other two pages.
    return lesson(
        tr("DETENTION", "FESTNAHME"),
        {{{sketch::question(), tr("Find the fault and question the traveller.", "Den Fehler finden und nachfragen.")},
          {sketch::dropButton(),
           tr("If it is grave, the detain button is offered.", "Wiegt er schwer, erscheint die Taste zur Festnahme.")},
          {sketch::guards(), tr("The guards do the rest. You may always just refuse instead.",
                                "Den Rest tun die Wachen. Ablehnen genügt aber auch.")}}});
}

Canvas drawSeals() {
    // The ruleBook sketch also opens drawMissing and closes drawDesk, so a change to it shows on
    // three pages.
    return lesson(
        tr("SEALS", "SIEGEL"),
        {{{sketch::ruleBook(), tr("Each ministry has two true seals. They are in the rule book.",
                                  "Jedes Ministerium hat zwei Siegel. Sie stehen im Dienstbuch.")},
          {sketch::sealAgainstBook(), tr("Mind the outline and the device. Inspect the seal against the book.",
                                         "Auf Umriss und Zeichen achten. Siegel am Buch prüfen.")},
          {sketch::emptySealPlace(),
           tr("If there is no seal, pick the paper itself.", "Fehlt das Siegel, das Papier selbst wählen.")}}});
}

Canvas drawPrints() {
    // The steps follow the order of play: the button comes after the question, the blank card
    // after the button, and the comparison last.
    return lesson(
        tr("FINGERPRINTS", "FINGERABDRÜCKE"),
        {{{sketch::dropButton(), tr("Question a doubtful name or face, then press the button.",
                                    "Bei Zweifel an Name oder Gesicht fragen, dann die Taste drücken.")},
          {sketch::printCard(), tr("Hand the blank card to the traveller.", "Die leere Karte hinausreichen.")},
          {sketch::printsCompared(), tr("The prints must match the wire. It also lists any other name.",
                                        "Die Abdrücke müssen zur Auskunft passen. Sie nennt auch Zweitnamen.")}}});
}

Canvas drawSearch() {
    // The last step has to cover both outcomes, a find and none, because a lesson has room for
    // three steps and no more.
    return lesson(
        tr("THE SEARCH", "DURCHSUCHUNG"),
        {{{sketch::weightAgainstCard(),
           tr("Inspect the weight on the card against your scale.", "Das Gewicht auf der Karte an der Waage prüfen.")},
          {sketch::dropButton(),
           tr("Question him, then press the search button.", "Nachfragen, dann die Taste drücken.")},
          {sketch::plateAgainstRule(), tr("Hold any find against the rule. If there is none, the weight is excused.",
                                          "Funde an der Regel prüfen. Ohne Fund ist das Gewicht entschuldigt.")}}});
}

Canvas drawRifle() {
    // German words often wrap to more lines than the English ones, so check both against
    // kMostLines when a text changes.
    return lesson(tr("AT THE ALARM", "BEI ALARM"),
                  {{{sketch::keyInLock(), tr("Put the key in the lock of the rifle case.",
                                             "Den Schlüssel ins Schloss des Kastens stecken.")},
                    {sketch::rifle(), tr("Take up the rifle.", "Das Gewehr nehmen.")},
                    {sketch::sights(), tr("Aim at the intruder and fire. Mind the guards and the line.",
                                          "Auf den Angreifer zielen. Wachen und Wartende schonen.")}}});
}

Canvas drawReasons() {
    // The question comes before the stamp because it is what frees the reason stamp. Swapping the
    // steps would teach an order that the words themselves rule out.
    return lesson(tr("GIVING REASONS", "BEGRÜNDEN"),
                  {{{sketch::dateAgainstClock(), tr("Before you refuse, show the fault by inspection.",
                                                    "Vor dem Ablehnen den Fehler durch Prüfen zeigen.")},
                    {sketch::question(), tr("Question the traveller. That frees the reason stamp.",
                                            "Nachfragen. Das gibt den dritten Stempel frei.")},
                    {sketch::reasonStamp(), tr("Stamp the passport with both: refusal and reason.",
                                               "Beides in den Pass: Ablehnung und Grund.")}}});
}

Canvas drawDrawer() {
    // The last two sketches are those of drawStamps. There they show a passport and here the slip
    // that takes its place, so they have to suit both.
    return lesson(tr("HOLDING PASSPORTS", "PÄSSE EINZIEHEN"),
                  {{{sketch::drawer(),
                     tr("Open the drawer and put the passport in.", "Die Schublade öffnen und den Pass hineinlegen.")},
                    {sketch::stampLands(), tr("A seizure slip is printed. Admit or refuse on that.",
                                              "Ein Einzugsbeleg wird gedruckt. Er erhält den Stempel.")},
                    {sketch::handBack(),
                     tr("Hand over the slip and the other papers.", "Beleg und übrige Papiere hinausreichen.")}}});
}

// The unnamed namespace lets each file of drawings have its own kExhibit without a clash at link
// time.
const Exhibit kExhibit([](Gallery& gallery) {
    // Puts the common start before a page's name, so "DeskTut" becomes
    // "papers/BulletinInnerDeskTut".
    const auto add = [&](const std::string& name, Gallery::Draw draw) {
        gallery.add("papers/BulletinInner" + name, std::move(draw));
    };
    add("DeskTut", drawDesk);
    add("StampTut", drawStamps);
    // The mark is no page and has no "Inner" in its name, so it goes past `add`. Both layouts use
    // one name, with the bar in the common picture and the chain in the phone's.
    gallery.add("papers/BulletinStamps", sketch::stampBar);
    gallery.addPhone("papers/BulletinStamps", sketch::stampChain);
    add("CorrelateTut", [] { return drawInspection(false); });
    // The phone's page ends in "Ph" here but in "Phone" for MissingTut, so the ending cannot be
    // worked out from the other name.
    add("CorrelateTutPh", [] { return drawInspection(true); });
    add("TouchTut", drawTouch);
    add("MissingTut", [] { return drawMissing(false); });
    add("MissingTutPhone", [] { return drawMissing(true); });
    add("DetainTut", drawDetention);
    add("SealTut", drawSeals);
    add("PrintTut", drawPrints);
    add("SearchTut", drawSearch);
    add("GunTut", drawRifle);
    add("ReasonTut", drawReasons);
    add("FilerTut", drawDrawer);
});

}  // namespace
}  // namespace kestrova::art
