// Who is seen at the border, and what each of them can do.

#include <array>
#include <functional>

#include "border/Figure.h"

namespace kestrova::art::border {

// The values follow the member order of Costume: five colours from coat to collar, the skirt, the
// head, three more colours. This one stays outside the unnamed namespace because the riders in
// Vehicles.cpp wear it too, through the extern declaration in Figure.h.
const Costume kGaugeReader{kAmber.mid, kAmber.light, kAmber.dark, kSoot, kSoot, 1, ".hhh. \n hhhhx \n hhss. \n .hhh.",
                           kSoot,      kUmber,       kAmber.pale};

namespace {

const Costume kTraveller{
    kPlum.dark, kPlum.mid, kPlum.deep, kUmber,    kPaper.mid, 3, ".HHH. \n hhhhh \n xxss. \n .sss.",
    kUmber,     kInk,      kWood.deep, Held::Case};
const Costume kSurveyor{
    kStampRed.mid, kStampRed.light, kStampRed.dark, kUmber,    kStampRed.deep, 3, ".HHH. \n HHss. \n Hsss. \n .sHH.",
    kSnow.light,   kSnow.pale,      kSnow.pale,     Held::Roll};
const Costume kLockKeeper{
    kRiver.dark, kRiver.mid, kRiver.deep, kUmber,       kPaper.mid, 1, "..x.. \n .hhh. \n hhhh. \n hsss. \n .sss.",
    kRust.dark,  kRust.mid,  kRust.mid,   Held::Lantern};
// The empty luggage has to be written out to reach the last member, the girth, which makes this
// coat wider than the default of 2.
const Costume kSuperintendent{
    kNight.dark, kNight.mid, kSoot,      kSoot,         kPaper.mid, 4, ".hHh.. \n .hhh.. \n hhhhhh \n .xss.. \n .sss..",
    kSoot,       kUmber,     kSnow.dark, Held::Nothing, 3};
const Costume kSentry{kOlive.mid,
                      kOlive.light,
                      kOlive.dark,
                      kOlive.deep,
                      kStampRed.mid,
                      3,
                      "HHHH. \n hhhx. \n hhhh. \n hsss. \n .sss.",
                      kOlive.deep,
                      kOlive.dark,
                      kAmber.light,
                      Held::SlungRifle};
// The sentry's coat and cap colours again; collar, hair and the shape of the head tell the two
// apart.
const Costume kCorporal{kOlive.mid,
                        kOlive.light,
                        kOlive.dark,
                        kOlive.deep,
                        kRust.light,
                        3,
                        "HHHH. \n hhhh. \n xxss. \n xsss. \n x.ss.",
                        kOlive.deep,
                        kOlive.dark,
                        kRust.light,
                        Held::SlungRifle};

using Poses = std::vector<Pose>;

const Pose kCrouch{.hip{-2, -3},
                   .neck{1, -7},
                   .farKnee{0, -1},
                   .farFoot{-4, 0},
                   .nearKnee{3, -4},
                   .nearFoot{2, 0},
                   .farHand{3, -3},
                   .nearHand{4, -4}};
const Pose kSlump{.hip{-1, -3},
                  .neck{2, -7},
                  .farKnee{1, 0},
                  .farFoot{-4, 0},
                  .nearKnee{2, 0},
                  .nearFoot{-3, 0},
                  .farHand{3, -1},
                  .nearHand{4, -1}};
// The near hand decides where the rifle lies: from column 21, row 16, the barrel runs along row 15
// from column 22 to 28. The muzzle flash in addGuards is placed to match.
const Pose kAim{.hip{-1, -4},
                .neck{0, -9},
                .farKnee{-1, 0},
                .farFoot{-5, 0},
                .nearKnee{3, -4},
                .nearFoot{3, 0},
                .farHand{5, -8},
                .nearHand{3, -8},
                .held = Held::AimedRifle};
const Pose kReel{.hip{0, -7}, .neck{-2, -12}, .nearKnee{3, -4}, .nearFoot{3, -1}, .farHand{-5, -13}, .nearHand{3, -13}};

// Takes the pose by value, so the constants above stay as they are and the caller gets an altered
// copy.
Pose changed(Pose pose, const std::function<void(Pose&)>& change) {
    change(pose);
    return pose;
}

// The same for a whole animation, with the change applied to each frame in turn.
Poses changed(Poses poses, const std::function<void(Pose&)>& change) {
    for (Pose& pose : poses) change(pose);
    return poses;
}

/// One leg through a whole stride. The other leg is half a stride behind.
struct Stride {
    std::array<Pt, 6> knees, feet;
    // How far the hand on the side of this leg moves from its resting column, per step.
    std::array<int, 6> swing;
};

Poses stepThrough(const Stride& stride, Pose body) {
    Poses poses;
    for (std::size_t near = 0; near < 6; ++near) {
        // With near at step 0 the far leg is at step 3, so six entries serve both legs and the
        // cycle closes on itself.
        const std::size_t far = (near + 3) % 6;
        Pose pose = body;
        pose.nearKnee = stride.knees[near];
        pose.nearFoot = stride.feet[near];
        pose.farKnee = stride.knees[far];
        pose.farFoot = stride.feet[far];
        // Added to the hands of the body pose, not put in their place, so walk and run can rest
        // their arms at different spots.
        pose.nearHand.x += stride.swing[near];
        pose.farHand.x += stride.swing[far];
        // At steps 0 and 3 the feet are furthest apart, and the body sinks by one row.
        if (near % 3 == 0) pose.neck.y += 1;
        poses.push_back(pose);
    }
    return poses;
}

Poses walk() {
    // The planted foot slides back two columns a frame, 3, 1, -1, -3, and then comes forward again
    // lifted by one row in two steps.
    const Stride stride{{{{2, -3}, {1, -3}, {0, -3}, {-1, -3}, {0, -3}, {2, -4}}},
                        {{{3, 0}, {1, 0}, {-1, 0}, {-3, 0}, {-2, -1}, {1, -1}}},
                        {-1, -1, 0, 1, 1, 0}};
    return stepThrough(stride, {.farHand{0, -6}, .laden = true});
}

Poses run() {
    // A foot touches the ground only at steps 1 and 2. At steps 0 and 3 both are in the air, which
    // is what sets the run apart from a quick walk.
    const Stride stride{{{{3, -4}, {2, -3}, {-1, -3}, {-2, -4}, {0, -4}, {3, -5}}},
                        {{{5, -1}, {1, 0}, {-3, 0}, {-6, -3}, {-3, -4}, {2, -2}}},
                        {-5, -2, 2, 4, 2, -2}};
    return stepThrough(stride, {.neck{2, -12}, .farHand{2, -8}, .nearHand{2, -8}});
}

Poses bentWalk(Pt neck, Pt hand, Held held) {
    return changed(walk(), [&](Pose& pose) {
        // Only the legs of the walk survive. Both hands go to one spot without swinging, the bob
        // of the neck is gone, and laden falls back to false, so that held is shown and not the
        // luggage.
        pose = {{-1, -6}, neck, pose.farKnee, pose.farFoot, pose.nearKnee, pose.nearFoot, hand, hand, held};
    });
}

Poses idle() {
    return {{.laden = true}, {.neck{1, -11}, .nearKnee{2, -3}, .nearFoot{2, 0}, .nearHand{-2, -5}, .laden = true}};
}

/// Stamping the cold out, and blowing on the hands.
Poses idleAndCold() {
    return {{.nearHand{2, -9}, .laden = true}, {.neck{1, -12}, .farHand{3, -12}, .nearHand{3, -12}, .laden = true}};
}

Poses crouch(Held held) {
    const Pose low = changed(kCrouch, [&](Pose& pose) { pose.held = held; });
    // The second frame lifts the head by one row, as breathing.
    return {low, changed(low, [](Pose& pose) { pose.neck = {1, -8}; })};
}

Poses cower() {
    // Five rows above the neck, which brings both hands to the top of the head. The second frame
    // shifts the neck and near hand by one column to make a tremble.
    const Pose low = changed(kCrouch, [](Pose& pose) { pose.farHand = pose.nearHand = {-1, -12}; });
    return {low, changed(low, [](Pose& pose) { pose.neck.x += 1, pose.nearHand.x += 1; })};
}

Poses wave() {
    return {{.nearHand{4, -17}}, {.nearHand{6, -15}}};
}

Poses hug() {
    return {{.neck{1, -12}, .farHand{5, -10}, .nearHand{6, -9}}, {.neck{1, -11}, .farHand{5, -10}, .nearHand{6, -10}}};
}

Poses throwOverarm() {
    const Pose braced{.farKnee{-2, -3}, .farFoot{-3, 0}, .nearKnee{2, -3}, .nearFoot{3, 0}, .held = Held::Grenade};
    const auto with = [&](Pt neck, Pt hand) {
        return changed(braced, [&](Pose& pose) { pose.neck = neck, pose.nearHand = hand, pose.farHand = {4, -10}; });
    };
    // The grenade leaves the hand in the fourth frame, and the same pose fills the fifth. The arm
    // goes back to column -6, up to row -17 and then forward to column 8.
    const Pose released = changed(with({2, -11}, {8, -13}), [](Pose& pose) { pose.held = Held::Nothing; });
    return {with({0, -12}, {3, -9}), with({-1, -12}, {-6, -11}), with({-2, -12}, {-5, -17}), released, released};
}

Poses lob() {
    const auto with = [](Pt hand, Held held) {
        return Pose{{-1, -6}, {2, -10}, {-2, -3}, {-3, 0}, {2, -3}, {3, 0}, {3, -6}, hand, held};
    };
    // Lets go in the fourth of five frames, as the overarm throw does.
    return {with({4, -6}, Held::Grenade), with({0, -4}, Held::Grenade), with({-5, -6}, Held::Grenade),
            with({7, -9}, Held::Nothing), with({7, -10}, Held::Nothing)};
}

Poses climb() {
    // Hand and foot of the same side rise together, near side first and then far side.
    return {{.neck{2, -12}, .nearKnee{4, -7}, .nearFoot{3, -3}, .farHand{5, -12}, .nearHand{5, -17}},
            {.neck{2, -13}, .farKnee{4, -7}, .farFoot{3, -4}, .farHand{5, -18}, .nearHand{5, -12}}};
}

Poses stagger() {
    // The order matters beyond this animation, since addBasics and addDoze pick single poses by
    // their index.
    return {{.neck{2, -11}, .nearFoot{3, 0}, .nearHand{3, -11}},
            {.neck{3, -10}, .farFoot{-3, 0}, .farHand{7, -7}, .nearHand{4, -10}},
            {.neck{-1, -12}, .nearKnee{2, -4}, .farHand{-5, -8}, .nearHand{1, -12}}};
}

/// Enters the animations of one costume under one name.
class Wardrobe {
public:
    Wardrobe(Sequences& sequences, std::string prefix, const Costume& costume)
        : sequences_(sequences), prefix_(std::move(prefix)), costume_(costume) {}

    /// Gives the frames, for touching up.
    std::vector<Canvas>& add(std::string_view suffix, const Poses& poses) {
        // The returned frames live inside this new element. Another add can make the vector grow
        // and move its elements, so any touching up has to be finished before the next call.
        Sequence& sequence = sequences_.emplace_back(Sequence{prefix_ + std::string(suffix), {}});
        for (const Pose& pose : poses) sequence.frames.push_back(drawFigure(costume_, pose));
        return sequence.frames;
    }

    /// What anyone may have to do. The standing pictures come first, as "-IdleB" also answers to "-Idle".
    void addBasics() {
        add("-Idle", idle());
        add("-Walk", walk());
        add("-Run", run());
        add("-Cower", cower());
        // Reels for two frames, folds up, and ends with a fourth picture on the ground that no
        // pose can give, which is why it is pushed on afterwards.
        add("-Shot", {kReel, kReel, kSlump}).push_back(drawLying(costume_, true));
        add("-Faint", {stagger()[0], stagger()[1], kSlump, kSlump}).push_back(drawLying(costume_, true));
        addDoze();
        addBlast();
    }

    void addAttackers() {
        // The guards enter a "-Crouch" of their own, so one costume takes either this set or
        // theirs.
        add("-Crouch", crouch(Held::Grenade));
        add("-Creep", bentWalk({3, -9}, {5, -5}, Held::Grenade));
        add("-Throw", throwOverarm());
    }

    void addGuards() {
        add("-IdleB", idleAndCold());
        // Being laden overrides the empty hands asked for here, so the slung rifle stays in the
        // picture.
        add("-Crouch", changed(crouch(Held::Nothing), [](Pose& pose) { pose.laden = true; }));
        add("-Wave", wave());
        add("-Hug", hug());
        add("-Kneel", {kAim});
        // Head and near hand jerk back by one column, and the rifle follows the hand.
        const Pose recoil = changed(kAim, [](Pose& pose) { pose.neck.x -= 1, pose.nearHand.x -= 1; });
        auto& fire = add("-Fire", {kAim, recoil, kAim});
        // Column 31, row 15: level with the barrel of kAim and three columns past its end. It has
        // to move along if that pose changes.
        const Pt muzzle(kFrameWidth / 2 + 13, kGroundRow - 9);
        // The first frame flashes, the second shows a thinning puff over the recoil, and the third
        // is the plain aim again.
        fire[0].fill(star(muzzle, 4, 4, 1.5), kAmber.light).fill(disc(muzzle, 1), kWhite);
        fire[1].fill(disc(muzzle, 2).dithered(0.5), kSnow.pale);
    }

private:
    /// A sleeper keeps the dart's green flight, and snores, so that he is not taken for dead.
    void addDoze() {
        auto& frames = add("-Doze", {stagger()[2], stagger()[0], kSlump});
        frames.push_back(drawLying(costume_, false));
        // The letter Z beside the sleeper, on the last frame only.
        frames.back().grid(8, kGroundRow - 13, "xxxx \n ..x. \n .x.. \n xxxx", {{'x', kRiver.dark}});
        // The flight marks columns 17 and 18 of row 18 in all four frames, the lying one included.
        for (Canvas& frame : frames) frame.rect(kFrameWidth / 2 - 1, kGroundRow - 6, 2, 1, kRiver.pale);
    }

    void addBlast() {
        auto& frames = add("-Blast", {kReel});
        // A separate canvas and not a reference, because adding frames below may move the first
        // one.
        const Canvas body = frames.front().trimmed();
        // Each turn goes further while the middle of the body passes rows 11, 12 and 17, so he is
        // flung up and comes down. The first entry names std::pair because the type of the list is
        // deduced from it.
        for (const auto& [degrees, lift] : {std::pair{-35, 13}, {-70, 12}, {-90, 7}}) {
            frames.emplace_back(kFrameWidth, kFrameHeight).pasteCentred(body.rotated(degrees), 15, kGroundRow - lift);
        }
        frames.push_back(drawLying(costume_, false));
    }

    Sequences& sequences_;
    std::string prefix_;
    // Held by reference, so a costume must outlive its wardrobe. The ones in use here are
    // constants that last as long as the program.
    const Costume& costume_;
};

/// The pose must hold its load above its head.
void addBurningFuse(Wardrobe& wardrobe, const char* suffix, const Pose& pose) {
    auto& frames = wardrobe.add(suffix, {pose, pose});
    // Column 23, row 3. A charge in a hand at {3, -15} has its fuse at column 23, row 4, right
    // below; a grenade at {5, -16} has its tip on row 5. Moving either hand means moving the
    // spark.
    const Pt spark(kFrameWidth / 2 + 5, kGroundRow - 21);
    frames[0].fill(star(spark, 4, 3, 1), kAmber.light);
    frames[1].fill(disc(spark, 1), kWhite);
}

void addTravellers(Sequences& sequences) {
    // Waving and hugging are added one by one further down, because addGuards would bring the
    // rifle poses and a second crouch with it.
    Wardrobe traveller(sequences, "Man0", kTraveller);
    traveller.addBasics();
    traveller.addAttackers();
    traveller.add("-Bound", bentWalk({1, -11}, {-3, -6}, Held::Nothing));
    traveller.add("-Climb", climb());
    traveller.add("-Leap", {{.hip{0, -6},
                             .neck{2, -11},
                             .farKnee{1, -3},
                             .farFoot{-3, -2},
                             .nearKnee{4, -5},
                             .nearFoot{2, -2},
                             .farHand{-4, -14},
                             .nearHand{6, -14}}});
    traveller.add("-Stagger", stagger());
    traveller.add("-Wave", wave());
    traveller.add("-Hug", hug());

    const Pose aloft{.farFoot{-2, 0}, .nearFoot{2, 0}, .farHand{-4, -15}, .nearHand{3, -15}, .held = Held::Charge};
    addBurningFuse(traveller, "-Fuse", aloft);

    // These two only ever walk, so each adds a single animation under the traveller's prefix.
    Wardrobe(sequences, "Man0", kLockKeeper).add("-Keeper", walk());
    Wardrobe(sequences, "Man0", kSuperintendent).add("-Chief", walk());
    Wardrobe(sequences, "Target0", kSurveyor).addBasics();
}

void addSentries(Sequences& sequences) {
    Wardrobe sentry(sequences, "Guard0", kSentry);
    sentry.addBasics();
    sentry.addGuards();
    // Trimmed before turning, so that the empty margins of the frame do not count towards the size
    // used to place him.
    const Canvas prisoner = drawFigure(kTraveller, kReel).trimmed().rotated(55);
    for (Canvas& frame : sentry.add("-Drag", bentWalk({2, -11}, {-4, -8}, Held::Nothing))) {
        // A frame cannot be painted underneath, so a new one is built with the prisoner first and
        // the sentry over him, two columns to the right, and then replaces the old.
        frame =
            Canvas(kFrameWidth, kFrameHeight).paste(prisoner, 0, kGroundRow + 4 - prisoner.height()).paste(frame, 2, 0);
    }

    Wardrobe corporal(sequences, "Guard1", kCorporal);
    corporal.addBasics();
    corporal.addGuards();
}

void addGaugeReaders(Sequences& sequences) {
    Wardrobe reader(sequences, "Enemy", kGaugeReader);
    reader.addBasics();
    reader.addAttackers();
    addBurningFuse(reader, "-Light", {.farFoot{-2, 0}, .nearFoot{2, 0}, .nearHand{5, -16}, .held = Held::Grenade});
    reader.add("-Lob", lob());
    reader.add("-Carry", bentWalk({-1, -11}, {3, -6}, Held::Charge));
    // The hand reaches column 25, just short of the charge, which starts at column 26 and is
    // painted onto the frame instead of being held.
    const Pose reaching = changed(kCrouch, [](Pose& pose) { pose.nearHand = {7, -5}; });
    for (Canvas& frame :
         reader.add("-Plant", {reaching, changed(reaching, [](Pose& pose) { pose.nearHand.y = -7; })})) {
        frame.rect(26, kGroundRow - 7, 6, 5, kStampRed.mid).hline(26, kGroundRow - 5, 6, kSoot);
    }
    // Relies on "-Plant" being the sequence added last. Only its final frame gets the glowing dot,
    // one row above the charge.
    sequences.back().frames.back().dot(29, kGroundRow - 8, kAmber.pale);
}

}  // namespace

void addPeople(Sequences& sequences) {
    addTravellers(sequences);
    addSentries(sequences);
    addGaugeReaders(sequences);
}

}  // namespace kestrova::art::border
