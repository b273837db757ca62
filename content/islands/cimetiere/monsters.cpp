/*
 * Builds the graveyard's eight monster models and lists them in one static table. Each recipe
 * shapes a body and its trimming and passes them to Creature, which adds a face, limbs and a lean
 * in shared proportions. Some recipes then change fields of the returned Monster, which has to
 * happen before Assemble turns it into a Model. The recipes share no mutable state, only colours
 * and the two helpers, so one can be changed without touching the rest.
 */
#include "content/islands/cimetiere/cimetiere.h"
#include "content/kit/kit.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;

constexpr int Bone = 0xF8F0DC, Ink = 0x38284C, Green = 0x58B048, Spectral = 0x78F8C8;

/// With a face and limbs to suit a body about a metre across.
Monster Creature(const Shape& body, const Shape& trimming, const Temper& temper, float faceHeight, float eye,
                 int skin) {
    // Face, legs and arms all take this one colour; a recipe that wants other limbs overwrites
    // them afterwards, as MummyEggplant does.
    const Color color = Color::Hex(skin);
    // The arms follow the face, 0.08 below it: a face at 0.6 puts them at 0.52. The hips stay at
    // 0.36 for each body, so a body has to reach lower than that; those here start between 0.2 and
    // 0.3.
    return {
        .body = body,
        .trimming = trimming,
        .face = {.temper = temper,
                 .from = {0, faceHeight, 0},
                 .tilt = 20,
                 .eyeRadius = eye,
                 .skin = color,
                 .sides = 14},
        .legs = {.hip = {0.15f, 0.36f, 0}, .color = color, .shoes = Color::Hex(Ink)},
        .arms = {.height = faceHeight - 0.08f, .length = 0.26f, .color = color, .hands = Color::Hex(Bone)},
        .lean = 20,
        .occlusion = 0.4f};
}

/// The wavy hem of a ghost's sheet. It rises behind, to clear the ground once the body leans back.
Shape Shroud(float radius, int color) {
    // The warp lowers a point by a fifth of its z. Ribs aside, a radius of 0.78 brings the front
    // hem from 0.16 down to 0.004 and lifts the back to 0.316. A radius above 0.8 would push the
    // front hem below zero before the lean.
    return Lathe({{radius, 0.16f}, {0.8f * radius, 0.28f}, {0.6f * radius, 0.5f}}, {.sides = 24})
        .Ribbed(6, 0.25f)
        .Warped([](Vec3 at) { return at - Vec3(0, 0.2f * at.z, 0); })
        .Painted(color)
        .Glowing(0.25f);
}

Model GhostMushroom() {
    const Shape stem = Lathe({{0, 0.2f}, {0.34f, 0.28f}, {0.34f, 0.65f}, {0.24f, 1.05f}, {0, 1.1f}})
                           .Painted(Plump(0xE8F8FF));
    // Modelled from its own zero, then set at 1.02, a little under the stem's top at 1.1, so the
    // stem ends inside the cap.
    const Shape cap = Lathe({{0, 0}, {0.52f, 0}, {0.45f, 0.18f}, {0.22f, 0.35f}, {0, 0.4f}})
                          .Painted(Plump(0x38C8E0))
                          .Glowing(0.25f);
    // The spots are scattered on the cap before it is tilted, and both are then turned and moved
    // as one. Moving the cap alone would leave the spots behind.
    const Shape spots =
        Sprinkled(Dome({0.08f, 0.03f, 0.08f}, 6).Glowing(0.6f), cap.Scatter(9, 1, Above(0.1f)));
    return Assemble(
        Creature(stem, (cap + spots).Turned(-18, 0, 0).Moved(0, 1.02f, -0.08f) + Shroud(0.52f, 0xD0E8FF),
                 Tempers::Sleepy, 0.6f, 0.125f, 0xD8E8F8));
}

Model GhostPumpkin() {
    // Seven ribs and seven stripes: keep the two counts equal so that the colours follow the
    // relief.
    const Shape gourd = Ellipsoid({0.58f, 0.42f, 0.52f}, 28)
                            .Ribbed(7, 0.13f)
                            .Painted(Plump(Stripes(0xFFA040, 0xD85818, 7)))
                            .Moved(0, 0.72f, 0)
                            .Glowing(0.12f);
    // Starts at 1.05, inside the gourd, whose top is at 0.72 + 0.42 = 1.14, so the foot of the
    // wisp is hidden.
    const Shape wisp =
        Tube({{0, 1.05f, 0}, {0.06f, 1.28f, 0}, {-0.06f, 1.42f, 0}, {0.05f, 1.55f, 0}}, {0.08f, 0.12f, 0.01f})
            .Painted(Spectral)
            .Glowing(0.6f);
    Monster pumpkin = Creature(gourd, wisp + Shroud(0.7f, 0xE0F0FF), Tempers::Wicked, 0.72f, 0.14f, 0xF08830);
    pumpkin.face.glow = 0.4f;
    pumpkin.face.throat = Color::Hex(0x40D890);
    return Assemble(pumpkin);
}

Model VampireGarlic() {
    const Shape bulb =
        Lathe({{0, 0.2f}, {0.38f, 0.28f}, {0.48f, 0.58f}, {0.2f, 0.98f}, {0.07f, 1.2f}, {0, 1.42f}},
              {.sides = 28})
            .Ribbed(7, 0.12f)
            .Painted(Plump(Stripes(0xFFF8F0, 0xC8A0D0, 7)));
    // A bat's wing on each side, swept back.
    const Outline wing = Curves::RoundCorners({{0, 0.25f},
                                               {0, 1.05f},
                                               {0.32f, 1.24f},
                                               {0.64f, 1.3f},
                                               {1, 1},
                                               {0.86f, 0.84f},
                                               {0.8f, 0.6f},
                                               {0.64f, 0.7f},
                                               {0.52f, 0.44f},
                                               {0.32f, 0.52f}},
                                              0.05f);
    // The ink copy is 6% larger and sits 0.05 behind the red one, which gives a dark back and
    // border. Scaling works from the origin, so the copy is also lowered by 0.03 to show below the
    // red: its lowest corner goes from 0.25 to 0.235. Pairing comes last, so that the sweep and
    // the offset are mirrored too.
    const Shape cape = (Extrusion(wing, 0.04f, 0.01f).Painted(0xE02040) +
                        Extrusion(wing, 0.04f, 0.01f).Scaled(1.06f).Painted(Ink).Moved(0, -0.03f, -0.05f))
                           .Turned(0, 24, 0)
                           .Moved(0.05f, 0, -0.24f)
                           .Paired();
    Monster garlic = Creature(bulb, cape, Tempers::Furious, 0.56f, 0.14f, 0xF0E0E8);
    // Softens the furious temper for this monster's face alone.
    garlic.face.temper.smile = 0.4f;
    garlic.face.iris = Color::Hex(0xD02030);
    return Assemble(garlic);
}

Model MummyEggplant() {
    const Shape fruit = Lathe({{0, 0.2f}, {0.36f, 0.3f}, {0.41f, 0.6f}, {0.3f, 1}, {0.2f, 1.28f}, {0, 1.36f}})
                            .Painted(Plump(0x9040C8))
                            .Glossy(0.7f);
    // The stretch in y turns a thin ring into a flat band. It has to precede the tilt, and the
    // tilt the move, so that each band widens along its own axis and pivots about its own centre.
    const auto wrap = [](float y, float radius, float tilt) {
        return Torus(radius, 0.03f, 14, 4).Scaled({1, 2.2f, 1}).Turned(0, 0, tilt).Moved(0, y, 0);
    };
    // Each radius is slightly more than the fruit's at that height: at 1.1 the profile is about
    // 0.264 wide and the band 0.27. A new fruit profile needs new radii. The gap between 0.48 and
    // 1.1 leaves the face at 0.74 uncovered.
    const Shape bandages = wrap(0.34f, 0.38f, 8) + wrap(0.48f, 0.41f, -10) + wrap(1.1f, 0.27f, 14) +
                           wrap(1.17f, 0.25f, -12) +
                           Leaf({.length = 0.45f, .width = 0.13f}).Turned(0, 100, 0).Moved(0.2f, 1.15f, 0);
    const Shape calyx =
        (Leaf({.length = 0.3f, .width = 0.16f, .rise = 5, .rows = 3}).Ring(5) + Cone(0.06f, 0.22f, 6))
            .Painted(Green)
            .Moved(0, 1.37f, 0);
    Monster eggplant =
        Creature(fruit, bandages.Painted(0xF4E4C0) + calyx, Tempers::Grumpy, 0.74f, 0.125f, 0x9040C8);
    // Creature gave the limbs the purple of the skin; they are wrapped like the body, while the
    // face stays purple.
    eggplant.arms.color = eggplant.legs.color = Color::Hex(0xF4E4C0);
    return Assemble(eggplant);
}

Model SkeletonLeek() {
    // A straight shaft, white where it was earthed up and greening towards the fan of flat leaves.
    const Shape stalk =
        Lathe({{0, 0.22f}, {0.24f, 0.26f}, {0.25f, 0.5f}, {0.22f, 0.9f}, {0.2f, 1.2f}, {0, 1.24f}},
              {.sides = 16})
            .Painted(Upward({Bone, Bone, 0xE8F4C8, 0x9CD070}))
            .PaintedIn(Below(0.6f), Ink);
    const Shape roots =
        Tube({{0, 0.24f, 0}, {0.04f, 0.16f, 0.12f}, {0.02f, 0.1f, 0.2f}}, {0.025f, 0.008f}, {.sides = 3})
            .Ring(7)
            .Painted(0xD8CCA8);
    // The breastbone runs in front of the rings, at z 0.26. The stalk is painted ink below 0.6, so
    // the pale ribs stand out against it.
    const Shape ribs = Torus(0.24f, 0.03f, 12, 4).Row(3, {0, 0.11f, 0}).Moved(0, 0.42f, 0) +
                       Capsule({0, 0.3f, 0.26f}, {0, 0.58f, 0.27f}, 0.035f, 5);
    // Long, folded blades that part left and right as a leek's do, and flop over at the tips.
    const Shape leaves = Several(5, [](int i) {
        // Counted from the middle blade, i = 2: lengths run 0.6, 0.7, 0.8, 0.7, 0.6 and the fan
        // angles -60, -30, 0, 30, 60. Odd blades sit 0.03 further forward so that neighbours don't
        // lie in the same plane.
        return Leaf({.length = 0.8f - 0.1f * std::abs(i - 2),
                     .width = 0.3f,
                     .widestAt = 0.3f,
                     .roundness = 0.2f,
                     .rise = 86,
                     .droop = 40,
                     .cup = 0.5f,
                     .rows = 5})
            .Turned(0, 180, 0)
            .Turned(0, 0, 30.0f * (i - 2))
            .Moved(0, 1.12f, 0.03f * (i % 2));
    });
    return Assemble(Creature(stalk + roots,
                             ribs.Painted(Bone) + leaves.Painted(Lengthwise({0xC8EC88, 0x6CC05C, 0x3C9858})),
                             Tempers::Manic, 0.84f, 0.115f, Bone));
}

Model BrainCauliflower() {
    const Shape head = Ellipsoid({0.48f, 0.42f, 0.46f}, 16).Moved(0, 0.62f, 0).Painted(Plump(0xF4F0D0));
    // The curd in two rings of smooth knobs round the brain, the lower ring set between the upper.
    const Shape florets =
        Several(14, [](int i) {
            // Even knobs go to the upper ring and odd ones to the lower, 19 degrees apart, so each
            // ring has one every 38 degrees. The angles run from 50 to 297, which leaves an arc of
            // 113 degrees about zero without knobs.
            const bool upper = i % 2 == 0;
            return Blob(Vec3(upper ? 0.17f : 0.15f), i, 10)
                .Moved(Around(50 + 19.0f * i, upper ? 0.42f : 0.47f, upper ? 0.88f : 0.66f));
        }).Painted(Plump(Bone));
    const Shape folds = Several(4, [](int i) {
        const float z = 0.14f * i - 0.28f;
        // Half a fold, on the +x side. It starts at 0.06, less than the tube's 0.075 radius, so
        // the mirrored halves meet in the middle.
        return Tube(
            {{0.06f, 1.24f, z}, {0.17f, 1.24f, z + 0.05f}, {0.26f, 1.15f, z - 0.04f}, {0.33f, 1, z + 0.03f}},
            0.075f, {.sides = 5, .steps = 2});
    });
    // The darker core fills the furrows. Its z of -0.07 is the mean of the four folds' -0.28,
    // -0.14, 0 and 0.14, so move them together.
    const Shape brain = folds.Paired().Painted(Plump(0xFF98B8)) +
                        Ellipsoid({0.33f, 0.24f, 0.32f}, 8).Painted(0xC84878).Moved(0, 1.02f, -0.07f);
    // Wrapper leaves, cupped under the curd and kept below the mouth.
    const Shape leaves =
        Leaf({.length = 0.78f, .width = 0.5f, .roundness = 0.7f, .rise = 40, .droop = 34, .cup = 0.45f})
            .Painted(Lengthwise({0x2C7038, Green, 0x90D070}))
            .Ring(6)
            .Turned(0, 30, 0)
            .Moved(0, 0.1f, 0);
    Monster cauliflower =
        Creature(head, florets + brain.Glossy(0.7f) + leaves, Tempers::Manic, 0.6f, 0.145f, 0xE8E0B8);
    // The shapes above keep to ordinary size and the enlargement is left to this field, because
    // Creature's hip height and arm length are fixed.
    cauliflower.scale = 2;
    return Assemble(cauliflower);
}

Model WitchSquash() {
    const Shape gourd =
        Lathe({{0, 0.2f}, {0.42f, 0.28f}, {0.48f, 0.52f}, {0.33f, 0.82f}, {0.28f, 1.08f}, {0, 1.2f}})
            .Painted(Plump(Stripes(0xF8C060, 0xE09038, 8)));
    // Only the crown is bent, before the brim joins it, so the brim stays flat. The band is added
    // after the purple paint and keeps its own green.
    const Shape hat = (Cylinder(0.48f, 0.04f, 0.015f, 16) +
                       Lathe({{0.28f, 0}, {0.16f, 0.3f}, {0, 0.7f}}, {.sides = 10, .steps = 3}).Bent(-50))
                          .Painted(Plump(0x8048C8)) +
                      Torus(0.26f, 0.045f, 12, 4).Painted(0x98F050).Moved(0, 0.08f, 0);
    Monster witch =
        Creature(gourd, hat.Turned(-22, 0, 6).Moved(0, 1.14f, -0.06f), Tempers::Sly, 0.72f, 0.125f, 0xE8A848);
    // Modelled about its own origin, which falls a third of the way up the handle. The straw
    // starts at 0.45, overlapping the handle's end at 0.5.
    witch.held = Capsule({0, -0.25f, 0}, {0, 0.5f, 0}, 0.025f, 5).Painted(0x946044) +
                 Lathe({{0.04f, 0.45f}, {0.12f, 0.62f}, {0.16f, 0.85f}, {0, 0.82f}}, {.sides = 8})
                     .Painted(Plump(0xF0D070));
    witch.scale = 1.9f;
    return Assemble(witch);
}

Model GhostCoconut() {
    // Moved before it is clipped, so the cut at 1.2 is a height on the finished monster, the same
    // one at which the flesh and flames are set.
    const Shape nut = Ellipsoid({0.54f, 0.56f, 0.52f}, 24)
                          .Moved(0, 0.78f, 0)
                          .Painted(Plump(Mottled(0xA87048, 0x784830, 0.12f)))
                          .Clipped(Below(1.2f));
    // Closes the cut. The shell is about 0.36 by 0.34 in radius at that height, and the ring of
    // 0.33, 0.055 thick, covers its edge.
    const Shape flesh =
        (Torus(0.33f, 0.055f, 20, 6).Painted(Bone) + Disc(0.32f).Painted(Spectral).Glowing(0.7f))
            .Moved(0, 1.2f, 0);
    const Shape flame =
        Tube({{0, 0, 0}, {0.04f, 0.15f, 0}, {-0.03f, 0.3f, 0}, {0.03f, 0.45f, 0}}, {0.08f, 0.1f, 0.005f})
            .Painted(Upward({0x30C8A0, Spectral}))
            .Glowing(0.6f);
    // Fibres grow only where z is below 0.2, which keeps the front bare for the face.
    const Shape fibres = Sprinkled(Cone(0.025f, 0.12f, 4).Painted(0x684028),
                                   nut.Scatter(50, 1, Beyond({0, 0, 0.2f}, {0, 0, -1})));
    const Shape chain = Several(18, [](int i) {
                            // Links alternate between flat and tipped by 70 degrees. The move
                            // outwards comes before the last turn, which carries each link round
                            // the body; 18 steps of 20 degrees close the loop, so count and angle
                            // must change together.
                            return Torus(0.07f, 0.02f, 8, 4)
                                .Scaled({1.4f, 1, 1})
                                .Turned(70.0f * (i % 2), 0, 0)
                                .Moved(0, 0.42f, 0.52f)
                                .Turned(0, 20.0f * i, 0);
                        }).Painted(0xA0A8C8);
    Monster coconut =
        Creature(nut,
                 flesh + (flame + flame.Scaled(0.6f).Moved(0, 0, 0.2f).Ring(5)).Moved(0, 1.2f, 0) + fibres +
                     chain + Shroud(0.78f, 0xC0F0F0),
                 Tempers::Wicked, 0.76f, 0.145f, 0x946040);
    // At 3.8 times the size, the 14 sides that Creature gives a face would show as corners.
    coconut.face.sides = 24;
    coconut.face.glow = 0.4f;
    coconut.face.iris = coconut.face.throat = Color::Hex(0x20B888);
    coconut.scale = 3.8f;
    return Assemble(coconut);
}

}  // namespace

std::span<const MonsterLook> CimetiereMonsters() {
    // Static because the returned span owns nothing: a plain local array would be gone when the
    // function returns. The two numbers ending each row are written by hand, so a change of shape
    // or scale in a recipe doesn't update them.
    static constexpr MonsterLook Looks[] = {
        {"GhostMushroom", {"cimetiere/ghost-mushroom", GhostMushroom}, 0.45f, 1.4f},
        {"GhostPumpkin", {"cimetiere/ghost-pumpkin", GhostPumpkin}, 0.55f, 1.5f},
        {"VampireGarlic", {"cimetiere/vampire-garlic", VampireGarlic}, 0.5f, 1.35f},
        {"MummyEggplant", {"cimetiere/mummy-eggplant", MummyEggplant}, 0.45f, 1.5f},
        {"SkeletonLeek", {"cimetiere/skeleton-leek", SkeletonLeek}, 0.35f, 1.65f},
        {"BrainCauliflower", {"cimetiere/brain-cauliflower", BrainCauliflower}, 0.95f, 2.65f},
        {"WitchSquash", {"cimetiere/witch-squash", WitchSquash}, 0.9f, 2.7f},
        {"GhostCoconut", {"cimetiere/ghost-coconut", GhostCoconut}, 2, 6.02f},
    };
    return Looks;
}

}  // namespace pelmora
