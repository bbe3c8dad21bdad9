#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class NightLib;
struct NightEvent;

/// An appointment for a night event. Its stored form is "6:RENT_RISE".
struct CalendarEvent {
    /// None when the text is malformed or names no event of the library.
    static std::optional<CalendarEvent> fromString(const NightLib& nightLib, std::string_view str);
    std::string toString() const;

    int dayId = 0;
    std::string eventId;
};

/// The night events that earlier ones have scheduled. Entries are never removed, not even those of past days.
class Calendar {
public:
    explicit Calendar(const NightLib& nightLib) : nightLib_(nightLib) {}

    /// Reads entries joined by ";", skipping the invalid ones.
    static Calendar fromString(const NightLib& nightLib, std::string_view str);
    std::string toString() const;

    /// Does nothing for an event that the library lacks.
    void addEvent(int dayId, const std::string& eventId);

    /// In the order in which they were scheduled. The events belong to the library.
    std::vector<const NightEvent*> getEvents(int dayId) const;

private:
    const NightLib& nightLib_;
    std::vector<CalendarEvent> calendarEvents_;
};

}  // namespace kestrova
