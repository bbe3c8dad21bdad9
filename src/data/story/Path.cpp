/*
 * Reads a route and its animation from XML and answers where a walker is after a given distance.
 * The constructor fixes the points, scattered ones included, and sums their length. getDistForStop
 * turns a stop into a distance along that length, which getOnPath turns into a point.
 */
#include "data/story/Path.h"

#include <algorithm>

#include "app/Failure.h"
#include "app/Xml.h"

namespace kestrova {
namespace {

Point readPoint(Rand& rand, const Xml& element) {
    const Point point = Point::parse(element.att("xy"));
    const std::string* scatter = element.find("randomize");
    return scatter ? point + Point::parse(*scatter) * (Point::random(rand) - Point(0.5, 0.5)) : point;
}

}  // namespace

// The V values fall back to the H ones, which works because the header declares each H member
// before its V partner.
Anim::Anim(const Xml& element)
    : id(element.att("id")),
      tileSuffixH(element.att("suffix")),
      tileSuffixV(element.att("suffixv", tileSuffixH)),
      loop(element.attBool("loop", true)),
      fpsH(element.attFloat("fps")),
      fpsV(element.attFloat("fpsv", fpsH)),
      sound(element.get("sound")),
      death(element.attBool("death", false)),
      offset(Point::parse(element.att("offset", "0 0"))) {}

Path::Path(Rand& rand, const Xml& element, Anim anim)
    : id(element.att("id")),
      next(element.get("next")),
      startEvent(element.get("start")),
      endEvent(element.get("end")),
      dieEvent(element.get("die")),
      sound(element.get("sound")),
      anim(std::move(anim)),
      face(element.get("face")) {
    moveSpeed = element.attFloat("speed", moveSpeed);
    snap = element.attBool("snap", snap);
    delay = element.attFloat("delay", delay);
    hold = element.attFloat("hold", hold);
    warp = element.attBool("warp", warp);

    for (const Xml* point : element.elementsNamed("p")) points.push_back(readPoint(rand, *point));
    // Measured after the scatter, so it fits this walker's own points; a single point gives 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1].distTo(points[i]);
    if (snap && !hasPoints()) throw Failure("Path has snap without points: " + id);
}

Point Path::firstPoint() const {
    if (!hasPoints()) throw Failure("Path has no points: " + id);
    return points.front();
}

Point Path::getOnPath(double dist) const {
    Point from = firstPoint();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = from.distTo(points[i]);
        // With points (0,0), (10,0) and (10,20), a dist of 15 uses up 10 on the first segment and
        // lands a quarter along the second, at (10,5).
        if (dist < segment && segment > 0) return Point::lerp(from, points[i], dist / segment);
        dist -= segment;
        from = points[i];
    }
    return from;
}

double Path::getDistForStop(double stop) const {
    // With a length of 300 and 3 stops, stop 1 lies at 100 and stop 5 is capped at 300.
    return length * std::min(1.0, stop / numStops);
}

}  // namespace kestrova
