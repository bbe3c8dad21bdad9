#pragma once

namespace kestrova {

/// Where a desk item is shown: on the counter, open on the desk, in the confiscation drawer or on the wall.
enum class DeskItemPlacement { OUTER, INNER, FILER, MOUNT };

enum class DeskItemState { NONE, REVEALING, NORMAL, RETURNINGTODOCK, HIDING, HIDDEN, GIVING, GIVEN };

/// How a paper arrives in the booth.
struct Reveal {
    enum class Kind { DOCKED, FROMSLOT, PRINTBOTTOM, SPITFROMRIGHT, ONDESK, INFILER, PRINTTOP, ONWALL };

    Kind kind = Kind::FROMSLOT;
    /// For ONDESK: the paper's corner, measured from the desk's.
    int deskX = 0;
    int deskY = 0;

    bool operator==(const Reveal&) const = default;
};

/// How long a paper remains in the booth. With NONE it goes when its traveller's turn ends.
enum class Stay { NONE, DAY, GAME };

/// Whether a paper never, sometimes or always lies in the confiscation drawer.
enum class FilerType { NONE, CANFILER, ONLYFILER };

}  // namespace kestrova
