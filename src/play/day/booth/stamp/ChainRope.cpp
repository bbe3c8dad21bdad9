/*
 * Moves a hanging chain step by step, either swinging freely or led by a finger. Each free step
 * moves node 0 towards the anchor, then lets the others fall and be drawn back to their parents,
 * from top to bottom, since each needs its parent's new place. Holding chooses by the finger's
 * distance from the anchor and from the ring's centre. pullStart and pullStop bracket a hold,
 * clearing the velocities before it and adding a kick after it.
 */
#include "play/day/booth/stamp/ChainRope.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/Rand.h"

namespace kestrova {

namespace {

/// A sideways offset of a few pixels that looks like chance, but needs no generator.
double wobble(Point pos) {
    // For y from 0 up, the result runs from -4 to just under 4: y 13 gives 1.
    return std::fmod(pos.y, 8) - 4;
}

}  // namespace

std::optional<std::array<Point, 2>> findCircleCenters(Point p0, Point p1, double radius) {
    const double chord = p0.distTo(p1);
    // A zero chord would be divided by below, and one longer than the diameter would put a
    // negative number under the root.
    if (chord == 0 || chord > 2 * radius) return std::nullopt;
    const Point middle = Point::lerp(p0, p1, 0.5);
    // For (0, 0), (6, 0) and radius 5 the centres lie 4 off the middle: (3, -4) first, then (3,
    // 4).
    const Point across = Point(p1.y - p0.y, p0.x - p1.x) * (std::sqrt(radius * radius - chord * chord / 4) / chord);
    return std::array{middle + across, middle - across};
}

void ChainRope::Node::hangFrom(Point parentPos, double dt, bool clampHeight) {
    constexpr double kGravity = 1000;
    constexpr double kDamping = 0.8;
    const Point oldPos = pos;
    vel.y += kGravity * dt;
    pos += vel * dt;
    if (clampHeight) {
        // A node standing upright on its parent would have no sideways pull to topple it, so it is
        // nudged aside.
        const bool balancesOnParent = pos.y < parentPos.y && std::abs(pos.x - parentPos.x) <= 1;
        if (balancesOnParent) pos.x = parentPos.x + wobble(pos);
        // Lifts the node's lower limit to half a segment below its parent, gently: 12 pixels short
        // at 60 steps a second moves it down by 1.
        pos.y += std::max(0.0, parentPos.y + distToParent / 2 - pos.y) * 5 * dt;
    }

    const Point fromParent = pos - parentPos;
    // The segment acts as a string: it may go slack but never longer than distToParent.
    pos = parentPos + fromParent.normalized() * std::min(fromParent.len(), distToParent);
    // Feeds a fifth of the speed really travelled, after the pull of the string, back into the
    // velocity. A dt of 0 would divide by zero.
    if (clampHeight && dt != 0) vel += (pos - oldPos) * ((1 - kDamping) / dt);
    vel *= kDamping;

    // Without this it would creep for ever, a pixel off the plumb line.
    if (std::abs(vel.x) < 1) {
        if (std::abs(pos.x - parentPos.x) <= 1) pos.x = parentPos.x;
        vel.x = 0;
    }
    if (std::abs(vel.y) < 1) vel.y = 0;
}

ChainRope::ChainRope(double segmentLength, double ringDiameter) {
    for (int i = 1; i < kCount; ++i) {
        Node& node = nodes_[i];
        node.distToParent = i == kTipIndex ? ringDiameter : segmentLength;
        node.distAlongChain = nodes_[i - 1].distAlongChain + node.distToParent;
        node.pos.y = node.distAlongChain;
    }
}

void ChainRope::translate(Point by) {
    for (Node& node : nodes_) node.pos += by;
}

void ChainRope::lineUpAt(double x) {
    for (Node& node : nodes_) node.pos.x = x;
}

void ChainRope::hangAll(Point anchor, double dt, bool clampHeight) {
    constexpr double kAnchorSpeed = 1000;
    const double reach = kAnchorSpeed * dt;
    Point& top = nodes_[0].pos;
    top.addXY(Num::clamp(anchor.x - top.x, -reach, reach), Num::clamp(anchor.y - top.y, -reach, reach));
    for (int i = 1; i < kCount; ++i) nodes_[i].hangFrom(nodes_[i - 1].pos, dt, clampHeight);
}

void ChainRope::hold(Point anchor, Point finger, double dt) {
    const double distance = anchor.distTo(finger);
    // Closer to the ring's centre than this, the finger is in the hole and the chain swings
    // freely.
    const double holeRadius = tip().distToParent / 2 - 2;
    if (distance >= length()) {
        stretchBetween(finger + (anchor - finger).normalized() * length(), finger, kTipIndex);
    } else if (distance < link().distAlongChain) {
        // The finger is nearer than the link's full reach, so the chain above the ring is squeezed
        // evenly. With segments of 8 and a finger 12 away, the nodes stand at 0, 4, 8 and 12, and
        // the ring dangles from the finger.
        stretchBetween(anchor, finger, kLinkIndex);
        nodes_[kTipIndex].hangFrom(finger, dt, false);
    } else if (finger.distTo(ringCenter()) < holeRadius) {
        hang(anchor, dt);
    } else {
        // Steering comes first, because hangAll then applies the velocities and pulls the segments
        // back to length.
        steerByRim(anchor, finger);
        hangAll(anchor, dt, false);
    }
}

void ChainRope::stretchBetween(Point from, Point to, int lastIndex) {
    for (int i = 0; i <= lastIndex; ++i) {
        nodes_[i].pos = Point::lerp(from, to, nodes_[i].distAlongChain / nodes_[lastIndex].distAlongChain);
    }
}

void ChainRope::steerByRim(Point anchor, Point finger) {
    constexpr double kLeverMin = 6;
    constexpr double kSteerShare = 0.25;
    constexpr double kSidePull = 5;
    const double diameter = tip().distToParent;
    const Point linkPos = link().pos;
    const auto centers = findCircleCenters(finger, linkPos, diameter / 2);
    if (centers && finger.distTo(linkPos) > kLeverMin) {
        // With the finger below the link, the first centre lies to the left, which puts a finger
        // right of the anchor on the ring's right rim.
        const Point center = (*centers)[finger.x >= anchor.x ? 0 : 1];
        nodes_[kTipIndex].pos.lerpTo(linkPos + (center - linkPos).normalized() * diameter, kSteerShare);
    }
    for (int i = 1; i <= kLinkIndex; ++i) {
        nodes_[i].vel.x = (finger.x - anchor.x) * kSidePull * Num::lerpScale(i, 1, kLinkIndex, 0.5, 1);
    }
}

void ChainRope::pullStart() {
    for (Node& node : nodes_) node.vel = {};
}

void ChainRope::pullStop() {
    constexpr double kStepsPerSecond = 60;
    for (int i = 1; i < kCount; ++i) {
        Node& node = nodes_[i];
        const Point parentPos = nodes_[i - 1].pos;
        // Each node is kicked towards where its segment would be taut: one squeezed from 8 to 4
        // gains 4 * 0.5 * 60 = 120 pixels a second, plus the wobble.
        const Point taut = parentPos + (node.pos - parentPos).normalized() * node.distToParent;
        node.vel += ((taut - node.pos) * 0.5 + Point(wobble(node.pos), 0)) * kStepsPerSecond;
    }
}

void ChainRope::jostle(Rand& rand) {
    constexpr double kKickMax = 200;
    for (int i = 1; i < kCount; ++i) nodes_[i].vel.x += Num::lerp(-kKickMax, kKickMax, rand.nextFloat());
}

}  // namespace kestrova
