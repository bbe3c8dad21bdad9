/*
 * Keeps appointments as a list of day and event id, and converts that list to and from one line of
 * text. Both ways in, parsing and addEvent, check the id against the library first, so getEvents
 * can look up each entry without a test of its own. Days are compared only when events are asked
 * for, so duplicates stay in the list and each one yields its event.
 */
#include "play/night/Calendar.h"

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/story/NightLib.h"

namespace kestrova {

std::optional<CalendarEvent> CalendarEvent::fromString(const NightLib& nightLib, std::string_view str) {
    const std::vector<std::string> parts = StringUtil::split(str, ":");
    // Needs exactly two parts: "6:RENT_RISE" gives day 6, while "6:A:B" is traced and dropped.
    if (parts.size() == 2 && nightLib.hasEvent(parts[1])) return CalendarEvent{Num::parseInt(parts[0]), parts[1]};
    Trace::info("CalendarEvent", "Invalid calendar event: {}", str);
    return std::nullopt;
}

std::string CalendarEvent::toString() const {
    return std::to_string(dayId) + ":" + eventId;
}

Calendar Calendar::fromString(const NightLib& nightLib, std::string_view str) {
    Calendar calendar(nightLib);
    if (str.empty()) return calendar;
    for (const std::string& piece : StringUtil::split(str, ";")) {
        if (const auto entry = CalendarEvent::fromString(nightLib, piece)) calendar.calendarEvents_.push_back(*entry);
    }
    return calendar;
}

std::string Calendar::toString() const {
    std::vector<std::string> pieces;
    for (const CalendarEvent& entry : calendarEvents_) pieces.push_back(entry.toString());
    return StringUtil::join(pieces, ";");
}

void Calendar::addEvent(int dayId, const std::string& eventId) {
    if (nightLib_.hasEvent(eventId)) {
        calendarEvents_.push_back({dayId, eventId});
    } else {
        Trace::info("Calendar", "Unknown night event: {}", eventId);
    }
}

std::vector<const NightEvent*> Calendar::getEvents(int dayId) const {
    std::vector<const NightEvent*> events;
    for (const CalendarEvent& entry : calendarEvents_) {
        if (entry.dayId == dayId) events.push_back(&nightLib_.findEvent(entry.eventId));
    }
    return events;
}

}  // namespace kestrova
