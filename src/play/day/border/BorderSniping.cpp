// The border's rifles: what a shot hits, and where the automated player should aim.

#include <algorithm>

#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/day/Day.h"
#include "play/day/border/Border.h"
#include "play/day/border/RifleButton.h"

namespace kestrova {
namespace {

using Result = AttackResult::Kind;

constexpr double kKillRifleDelay = 0.5;
constexpr double kBulletHoleSize = 8;
/// The automated player holds its fire at anyone nearer than this to a guard.
constexpr double kGuardClearance = 35;
/// From the foot point up to the chest.
constexpr double kAimHeight = 9;
/// In border pixels: more than any figure but a vehicle walks in the update between the aim and the shot.
constexpr double kAimClearance = 5;

const Person* ifAlive(const Person* person) {
    return person && !person->isDead() ? person : nullptr;
}

// The double dereference goes from iterator to pointer to figure, so it serves lists of raw
// pointers and of owning ones alike. Null means no match.
template <class People, class Test>
const Person* findPerson(const People& people, Test test) {
    const auto found = std::ranges::find_if(people, [&](const auto& person) { return test(*person); });
    return found != people.end() ? &**found : nullptr;
}

Result resultOfHitting(AutoSnipeTarget::Kind kind) {
    switch (kind) {
        case AutoSnipeTarget::Kind::Enemies:
        case AutoSnipeTarget::Kind::Enemy: return Result::SOLVED;
        case AutoSnipeTarget::Kind::Guard: return Result::HIT_GUARD;
        case AutoSnipeTarget::Kind::ManInRed: return Result::HIT_TARGET;
        case AutoSnipeTarget::Kind::Innocent: return Result::HIT_INNOCENT;
    }
    return Result::SOLVED;
}

}  // namespace

// Without the feature this changes nothing. Both rifles take the same state, but the kill rifle
// gets it half a second later, and switching off leaves localClockTimescale_ as it is.
void Border::setSnipingEnabled(bool enabled) {
    if (!day_.hasFeature(Feature::SNIPING)) return;
    snipingEnabled_ = enabled;
    if (enabled) {
        // Set at once, so that an attack without a single shot has a result too.
        day_.setAttackResultWithPriority({Result::FAILED_DIDNOTHING});
        localClockTimescale_ = env().layout.borderSnipingTimescale;
    }
    const auto state = enabled ? RifleButton::State::LOCKED : RifleButton::State::OFF;
    tranqRifleButton_->setState(state);
    tweener().timer([this, state] { killRifleButton_->setState(state); }, kKillRifleDelay);
}

void Border::rifleButton_onClick(const RifleButton& rifle) {
    tranqRifleButton_->setSelected(&rifle == tranqRifleButton_.get());
    killRifleButton_->setSelected(&rifle == killRifleButton_.get());
}

RifleButton* Border::getSelectedRifleButton() const {
    if (killRifleButton_->selected()) return killRifleButton_.get();
    return tranqRifleButton_->selected() ? tranqRifleButton_.get() : nullptr;
}

// Takes a point in scaled pixels relative to the border and divides by scale() to reach the
// figures' border pixels. A point outside the view or an empty rifle has no effect and costs no
// bullet.
void Border::snipe(Point localPos) {
    if (localPos.x < 0 || localPos.x > width() || localPos.y < 0 || localPos.y > height()) return;
    RifleButton* rifle = getSelectedRifleButton();
    if (!rifle || rifle->numBullets() < 1) return;
    const Point at(localPos.x / scale(), localPos.y / scale());

    rifle->setNumBullets(rifle->numBullets() - 1);
    day_.setAttackResultWithPriority({Result::FAILED_FIREDGUN});
    env().speaker.play(rifle->soundId);
    pasteBulletHole(at);
    whiteFlashTime_ = localClock_.time();

    // The return value tells the visit whether this figure was hit. Felling runningPerson_ leads
    // to the night only if enemies_ is empty at that moment.
    visitFiguresInLineOfFire([&](Person& person, Result result) {
        if (!checkSniped(person, at, *rifle, result)) return false;
        if (&person == runningPerson_ && enemies_.empty()) stater_.go("waiting-to-fade-to-night");
        return true;
    });
    panic();
}

// Pairs figures with the result of hitting them, for real shots in snipe and for trial ones in
// autoGetShotResult, so both judge alike. The answer of visit counts for guards only: the first
// guard hit shields the others. The enemies go by index, which stays valid if the list grows
// during a visit.
template <class Visit>
void Border::visitFiguresInLineOfFire(Visit visit) const {
    for (const auto& person : waitingLine_->people()) {
        visit(*person, WaitingLine::isTarget(*person) ? Result::HIT_TARGET : Result::HIT_INNOCENT);
    }
    for (Person* walker : leavingPeople_) visit(*walker, Result::HIT_INNOCENT);
    visit(*runningPerson_, Result::SOLVED);
    for (Person* guard : guards_) {
        if (visit(*guard, Result::HIT_GUARD)) break;
    }
    for (std::size_t i = 0; i < enemies_.size(); ++i) visit(*enemies_[i], Result::SOLVED);
}

void Border::pasteBulletHole(Point at) {
    // The image is read as a strip of holes 8 pixels wide, so a sequence value of 3 cuts from x
    // 24.
    const Rect hole(kBulletHoleSize * bulletHoleSequence_.getNext(), 0, kBulletHoleSize, kBulletHoleSize);
    const Point corner = (at - hole.size() * 0.5).floored();
    backgroundImage_->paste(*bulletHolesImage_, corner.x, corner.y, hole, PasteMode::OVERLAY);
}

bool Border::checkSniped(Person& person, Point at, const RifleButton& rifle, AttackResult::Kind result) {
    if (person.isDead() || !person.hitTestPoint(at)) return false;
    person.setPath(StringUtil::contains(person.curAnimId(), "bike") ? "bike-explode" : rifle.shotAnim);
    // SOLVED never carries the tranquilliser flag, while a guard hit by that rifle gives HIT_GUARD
    // with the flag set.
    day_.setAttackResultWithPriority({result, result != Result::SOLVED && rifle.isTranq});
    return true;
}

void Border::debugSnipeAll() {
    rifleButton_onClick(*tranqRifleButton_);
    tranqRifleButton_->setNumBullets(kTranqBullets);
    std::vector<Person*> attackers = enemies_;
    attackers.push_back(runningPerson_);
    // Each shot goes through snipe, so it costs a bullet, and attackers beyond the last bullet are
    // left standing. The point is scaled up because snipe scales it down.
    for (const Person* attacker : attackers) snipe((attacker->foot() - Point(0, kAimHeight)) * scale());
}

bool Border::getPersonIsNearGuards(const Person& person) const {
    return std::ranges::any_of(
        guards_, [&](const Person* guard) { return guard != &person && guard->getDistTo(person) < kGuardClearance; });
}

// Picks the figure to aim at, or null when none qualifies. For Enemies the runner comes before the
// rest and is taken even beside a guard.
const Person* Border::autoGetLivingTargetPerson(const AutoSnipeTarget& target) const {
    const auto& line = waitingLine_->people();
    switch (target.kind) {
        case AutoSnipeTarget::Kind::Enemies:
            if (runningPerson_->isOnscreenAndAlive()) return runningPerson_;
            return findPerson(enemies_, [&](const Person& attacker) {
                return attacker.isOnscreenAndAlive() && !getPersonIsNearGuards(attacker);
            });
        case AutoSnipeTarget::Kind::Enemy:
            return ifAlive(findPerson(enemies_, [&](const Person& attacker) {
                return attacker.id == target.name && !getPersonIsNearGuards(attacker);
            }));
        case AutoSnipeTarget::Kind::Guard: return ifAlive(guards_[2]);
        case AutoSnipeTarget::Kind::ManInRed: return ifAlive(findPerson(line, WaitingLine::isTarget));
        // This is the third from the end, so the line must hold at least three people.
        case AutoSnipeTarget::Kind::Innocent: return ifAlive(line[line.size() - 3].get());
    }
    return nullptr;
}

std::optional<Point> Border::autoGetNextSnipeWorldPoint(const AutoSnipeTarget& target) const {
    const Person* person = autoGetLivingTargetPerson(target);
    if (!person) return std::nullopt;
    const Point at(person->center().x, person->foot().y - kAimHeight);
    // Holds fire if the bullet could strike someone whose result ranks above the wanted one, which
    // relies on the order of the AttackResult kinds. The margin widens the test, so a figure just
    // beside the aim counts as well.
    if (autoGetShotResult(at, kAimClearance) > resultOfHitting(target.kind)) return std::nullopt;
    return worldPos() + at * scale();
}

// Tries a shot without firing it. A miss gives FAILED_FIREDGUN, and among several figures hit the
// highest kind wins.
AttackResult::Kind Border::autoGetShotResult(Point at, double margin) const {
    Result highest = Result::FAILED_FIREDGUN;
    visitFiguresInLineOfFire([&](const Person& person, Result result) {
        if (person.isDead() || !person.hitTestPoint(at, margin)) return false;
        highest = std::max(highest, result);
        return true;
    });
    return highest;
}

}  // namespace kestrova
