/*
 * Paints the land of sweets in layers, each covering what lies beneath: icing, glazes, topping,
 * shores, paths, and last the round floors and the arena. PaintGround sets that order and the
 * helpers each draw one motif, several of them reused at different sizes. The random marks come
 * from a stream with a fixed seed, so the ground looks the same each time it is painted.
 */
#include "content/islands/bonbons/plan.h"
#include "content/islands/bonbons/sweets.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"

namespace pelmora::Bonbons {
namespace {

using namespace Curves;

constexpr Clearing Glazes[] = {{{-5.4f, -12.4f}, 3},   {{5.6f, -4.6f}, 2.8f}, {{-5.6f, 3.8f}, 2.4f},
                               {{5.6f, -25.6f}, 2.6f}, {{-24, -7}, 4.4f},     {{21, -8}, 4},
                               {{12, 25}, 3.6f},       {{-12, -12}, 2.6f},    {{-12, 25}, 3.4f},
                               {{25, 7}, 3.4f},        {{-25, 5}, 3},         {{11, -14}, 2.6f}};

// Turns a heading in degrees and a distance into an offset on the ground plane.
Vec2 Towards(float yaw, float metres) {
    return XZ(Around(yaw, metres));
}

/// Towards the Potager, in the south, the topping thins out over the last metres in ragged bays, down to a
/// few sprinkles on the edge such as the Potager has strewn on its side: `chance` says how likely a mark is
/// kept there, from a random value.
bool Kept(Vec2 at, float chance) {
    constexpr float Few = 0.3f, Thinning = 6, Ragged = 0.45f, BaySize = 3;
    // The noise stretches or shrinks the distance from the southern edge by up to 0.45, so the
    // full topping is reached somewhere between about 4 and 11 metres in. On the edge itself the
    // distance is 0 whatever the noise, and 0.3 of the marks remain.
    const float bays = 1 + Ragged * (2 * Noise(at.x / BaySize + 41, at.y / BaySize + 7) - 1);
    return chance < Lerp(Few, 1.0f, SmoothRamp(0, Thinning, (at.y + IslandGrid::Half) * bays));
}

/// The curls that a spatula has left, then sprinkles.
void PaintTopping(Painting& ground) {
    RandomStream random(4);
    // Curls and sprinkles share this stream, so changing the number of curls also moves all the
    // sprinkles.
    for (int i = 0; i < 240; ++i) {
        const Vec2 at{random.Range(-31, 31), random.Range(-31, 31)};
        // Everything random about a mark is drawn before it can be skipped, so each uses up the
        // same number of values and a change to the thinning leaves the others in place.
        const float yaw = random.Range(0, 360), size = random.Range(0.1f, 0.2f);
        if (!Kept(at, random.Value())) continue;
        Outline curl;
        // Ten points, 28 degrees apart, wind out from 1.4 to 7.7 times `size`.
        for (int step = 0; step < 10; ++step)
            curl.push_back(at + Towards(yaw + 28.0f * step, size * (step + 2) * 0.7f));
        ground.Stroke(curl, {0.03f, 0.2f, 0.03f}, {Cream.WithAlpha(0.3f), 0.08f});
    }
    for (int i = 0; i < 1900; ++i) {
        const Vec2 at{random.Range(-31, 31), random.Range(-31, 31)};
        const float yaw = random.Range(0, 360);
        if (!Kept(at, random.Value())) continue;
        ground.Stroke({at, at + Towards(yaw, 0.2f)}, 0.09f, {i % 2 ? Cream : Flavour(i)});
    }
}

/// A line of piped dots round a circle.
void PaintPiping(Painting& ground, Vec2 center, float radius) {
    // 13 dots to each metre of radius puts them about 0.48 apart, a little less than their width
    // of 0.52, so they touch like piped cream at any size.
    const int dots = int(radius * 13);
    ground.Ring(center, radius, 0.6f, {Cocoa.WithAlpha(0.3f), 0.15f});
    for (int i = 0; i < dots; ++i) ground.Disc(center + Towards(360.0f * i / dots, radius), 0.26f, {Cream});
}

void PaintPeppermint(Painting& ground, Vec2 center, float radius, Color color) {
    ground.Disc(center, radius, {Cream});
    for (float yaw = 0; yaw < 360; yaw += 45) {
        Outline arm;
        // The limit is just over 1 because ten additions of 0.1f may not give exactly 1, and the
        // arm must not lose its last point.
        for (float t = 0; t < 1.01f; t += 0.1f)
            arm.push_back(center + Towards(yaw + 80 * t, radius * t * 0.92f));
        ground.Stroke(arm, {0.02f, radius * 0.2f}, {color});
    }
    ground.Ring(center, radius, radius * 0.1f, {color});
}

void PaintCookie(Painting& ground, Clearing floor) {
    ground.Disc(floor.center, floor.radius, {Color::Hex(0xD4AC70)});
    // Turning by 137.5 degrees with a square root for the distance spreads the chips evenly. The
    // last lies at sqrt(25 / 32), about 0.88 of the radius, clear of the piping.
    for (int i = 1; i < 26; ++i)
        ground.Disc(floor.center + Towards(137.5f * i, floor.radius * std::sqrt(i / 32.0f)), 0.17f,
                    {Cocoa, 0, 0.1f, 0.25f});
    PaintPiping(ground, floor.center, floor.radius);
}

/// Sugared buttons down the middle of a way.
void PaintButtons(Painting& ground, const Track& path) {
    constexpr float Spacing = 1.1f;
    Vec2 last = path.Line().front();
    for (int i = 0; const Vec2 point : Smooth(path.Line(), 6)) {
        // The first point is at distance 0 and gets no button. `i` grows only when one is laid, so
        // sides and flavours alternate by button and not by point.
        if (Distance(point, last) < Spacing) continue;
        last = point;
        const Vec2 at = point + Vec2(i % 2 ? 0.2f : -0.2f);
        ground.Disc(at, 0.33f, {Cream}).Disc(at, 0.26f, {Lerp(Flavour(i++), Cream, 0.3f)});
    }
}

/// The top of a chocolate cake, cut into slices.
void PaintArena(Painting& ground) {
    using IslandGrid::Arena;
    ground.Disc(Arena, ArenaRadius, {Color::Hex(0x78442C)}).Ring(Arena, ArenaRadius - 0.6f, 0.3f, {Rose});
    for (float yaw = 0; yaw < 360; yaw += 30) {
        // Half a slice further round than the cut, so each of the twelve slices carries its
        // rosette in the middle.
        const Vec2 rosette = Arena + Towards(yaw + 15, ArenaRadius - 1.7f);
        ground.Stroke({Arena, Arena + Towards(yaw, ArenaRadius - 0.8f)}, 0.09f, {Biscuit})
            .Disc(rosette, 0.5f, {Cream, 0, 0.1f, 0.3f})
            .Disc(rosette, 0.24f, {Berry});
    }
    PaintPiping(ground, Arena, ArenaRadius);
    // Comes last to cover the point where the cuts meet.
    PaintPeppermint(ground, Arena, 2.8f, Berry);
}

}  // namespace

// Also serves alone as the far ground, so near and far share the same base colours.
void PaintIcing(Painting& ground, const Terrain& /*terrain*/) {
    ground.Clouds(Color::Hex(0xD894CC, 0.7f), 8, 0.4f, 1).Clouds(Color::Hex(0xF4CCE8, 0.7f), 4, 0.35f, 2);
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    PaintIcing(ground, terrain);
    for (int i = 0; const auto& [center, radius] : Glazes) {
        // The cream disc is 0.16 larger and goes first, leaving a rim around the glaze.
        ground.Disc(center, radius + 0.16f, {Cream, 0, 0.6f, 1.8f})
            .Disc(center, radius, {Color::Hex(i++ % 3 == 2 ? 0xB0A0F0 : 0x84DCC4), 0, 0.6f, 1.8f});
    }
    // The topping is strewn without regard for water or ways, so shores and paths have to come
    // after it.
    PaintTopping(ground);
    PaintShores(ground, terrain, Cream, Ginger);
    PaintPaths(ground, terrain, {Cream, Ginger, Color::Hex(0xE4C088), Color::Hex(0xECD09C, 0.8f), 0.08f},
               PathCrossings::VergeFades(ZoneId::Bonbons));
    for (const Track& path : terrain.paths) PaintButtons(ground, path);
    PaintPeppermint(ground, {0, 0}, 2.1f, Berry);
    PaintPeppermint(ground, Meadow.center, Meadow.radius, Mint);
    // Paths run to the centres of these floors, which must therefore be painted later to hide the
    // ends.
    for (const Clearing& floor : {Clearing{IslandGrid::Camp, CampRadius}, Village, TeaParty})
        PaintCookie(ground, floor);
    PaintArena(ground);
}

}  // namespace pelmora::Bonbons
