/*
 * Draws the theme's icons from formulas. A shape is a function from a point to its distance from
 * the outline, negative inside, and small helpers build, combine, turn and mirror such functions
 * into one design per icon. PaintThemeIcons walks a table that pairs each design with a theme
 * field, and Paint turns distance into opacity. The helpers keep their arguments by value, since
 * the finished functions outlive the calls that made them.
 */
#include "content/theme/theme_icons.h"

#include "game/ui/toolkit/icon_shapes.h"
#include "game/ui/toolkit/sprite_painting.h"
#include "game/ui/toolkit/ui_theme.h"

namespace pelmora::UiIcons {

namespace {

/// The side of the square that the icons are designed in, whatever size they are painted at.
constexpr float Grid = 128;
constexpr Vec2 Middle(Grid / 2);

/// The shape and its reflection in the square's upright axis, where it lies to the left of that.
Shape Mirrored(Shape left) {
    return [left = std::move(left)](Vec2 point) {
        return left({std::min(point.x, Grid - point.x), point.y});
    };
}

/// Leaning an eighth of a turn to the right.
Shape Slanted(Shape upright) {
    return [upright = std::move(upright)](Vec2 point) {
        // The sample point turns the opposite way to the picture, so (128, 128) reads the upright
        // shape at about (64, 154.5). That shape may therefore run past the square's top: the
        // sword's tip at y 142 lands near (119, 119).
        const Vec2 from = (point - Middle) * std::sqrt(0.5f);
        return upright(Middle + Vec2(from.x - from.y, from.x + from.y));
    };
}

Shape Grown(Shape shape, float by) {
    return [shape = std::move(shape), by](Vec2 point) { return shape(point) - by; };
}

Shape Overlap(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 point) { return std::max(a(point), b(point)); };
}

Shape RoundedBox(Vec2 center, Vec2 halfSize, float radius) {
    // The box shrinks by the radius before it grows, so halfSize stays the outer size: {22, 7}
    // with radius 3 is a {19, 4} box grown by 3. The radius must not exceed the smaller half side.
    return Grown(Box(center, halfSize - radius), radius);
}

struct Bead {
    Vec2 center;
    float radius;
};

/// What a thread pulled tight around two beads encloses.
Shape Taper(Bead from, Bead to) {
    const float length = Distance(from.center, to.center);
    const Vec2 along = (to.center - from.center) / length;
    const float narrowing = (from.radius - to.radius) / length;
    // Because the sides slope, a point off the axis is measured from a bead nearer the thicker
    // end. In the heart, radii 31 and 7 about 67.2 apart give a narrowing of 0.357 and a lead of
    // 0.38, so 10 units aside shift the bead by 3.8. Neither bead may contain the other, or the
    // root is taken of zero or less.
    const float lead = narrowing / std::sqrt(1 - Square(narrowing));
    return [=](Vec2 point) {
        const Vec2 offset = point - from.center;
        const float aside = std::abs(offset.x * along.y - offset.y * along.x);
        const float share = (Dot(offset, along) - aside * lead) / length;
        return Distance(point, Lerp(from.center, to.center, share)) - Lerp(from.radius, to.radius, share);
    };
}

Shape Chain(const std::vector<Bead>& beads) {
    std::vector<Shape> links;
    for (std::size_t i = 1; i < beads.size(); ++i) links.push_back(Taper(beads[i - 1], beads[i]));
    return Union(std::move(links));
}

Shape Heart() {
    // The glint is cut after the mirroring, so it shows on the left lobe alone.
    return Minus(Mirrored(Taper({{38, 82}, 31}, {{64, 20}, 7})),
                 Chain({{{23, 80}, 3}, {{25, 91}, 4}, {{35, 98}, 4}}));
}

Shape Sword() {
    const Shape blade = Poly({{52, 40}, {76, 40}, {77, 118}, {64, 142}, {51, 118}});
    return Slanted(Union({Minus(blade, Capsule({64, 54}, {64, 108}, 2.5f)), Capsule({40, 34}, {88, 34}, 7.5f),
                          Capsule({64, 30}, {64, 6}, 6.5f), Circle({64, 2}, 10.5f)}));
}

Shape Shield() {
    const Shape plate =
        Mirrored(Minus(Overlap(Circle({98, 82}, 84), Box(Middle, {64, 58})), Circle({14, 196}, 90)));
    // Takes out a band from 11 to 16 units inside the edge, which leaves a line following the
    // outline.
    return Minus(plate, Minus(Grown(plate, -11), Grown(plate, -16)));
}

Shape Flask() {
    const Shape glass =
        Union({Circle({64, 47}, 41), Box({64, 94}, {15, 18}), Capsule({46, 114}, {82, 114}, 7)});
    return Minus(glass, Union({RoundedBox({64, 46}, {22, 7}, 3), RoundedBox({64, 46}, {7, 22}, 3)}));
}

Shape Stopwatch() {
    constexpr Vec2 Dial{64, 55};
    return Union({Minus(Circle(Dial, 49), Circle(Dial, 37)), Taper({Dial, 9}, {{82, 75}, 4}),
                  Box({64, 108}, {7, 8}), Capsule({51, 117}, {77, 117}, 6), Capsule({98, 90}, {107, 99}, 7)});
}

Shape RunningBoot() {
    const Shape boot = Union({RoundedBox({66, 74}, {21, 34}, 6), Taper({{66, 50}, 21}, {{106, 42}, 16})});
    // The first box clears the boot below y 36, and the sole, whose top is at 31, goes in
    // afterwards with a gap of 5 above it.
    return Union({Minus(boot, Union({Box({80, 26}, {48, 10}), Box({66, 92}, {24, 2})})),
                  Capsule({50, 25}, {117, 25}, 6), Capsule({10, 92}, {33, 92}, 5),
                  Capsule({18, 70}, {33, 70}, 5), Capsule({10, 48}, {33, 48}, 5)});
}

Shape Chilli() {
    const Shape pod =
        Chain({{{86, 78}, 24}, {{80, 56}, 22}, {{66, 37}, 17}, {{48, 25}, 12}, {{29, 20}, 7}, {{11, 23}, 3}});
    const Shape cap = Union({Taper({{89, 99}, 9}, {{69, 95}, 5}), Taper({{89, 99}, 9}, {{107, 88}, 5}),
                             Taper({{89, 99}, 9}, {{87, 88}, 6}),
                             Chain({{{89, 100}, 6}, {{93, 114}, 4.5f}, {{104, 120}, 4}})});
    return Union({Minus(pod, Grown(cap, 4)), cap});
}

Shape Skull() {
    const Shape bone = Union({Circle({64, 74}, 48), Circle({36, 52}, 17), RoundedBox({64, 28}, {29, 21}, 9)});
    const Shape holes = Union({Taper({{43, 66}, 14}, {{47, 63}, 12}), Taper({{64, 49}, 2}, {{60, 38}, 4}),
                               Capsule({54, 4}, {54, 21}, 2.5f)});
    return Mirrored(Minus(bone, holes));
}

Shape Crown() {
    return Mirrored(Union({Poly({{24, 42}, {70, 42}, {14, 92}}), Poly({{34, 42}, {94, 42}, {64, 104}}),
                           Circle({15, 91}, 9), Circle({64, 105}, 10), RoundedBox({64, 27}, {42, 9}, 5)}));
}

Shape Star() {
    // Below the square's middle because one arm points straight up: its tip reaches 59 + 56 + 5 =
    // 120, while the two lowest reach down to about 8.7.
    constexpr Vec2 Center{64, 59};
    std::vector<Shape> arms;
    for (int arm = 0; arm < 5; ++arm) {
        const float angle = TwoPi * arm / 5;
        arms.push_back(Taper({Center, 27}, {Center + 56.0f * Vec2(std::sin(angle), std::cos(angle)), 5}));
    }
    return Union(std::move(arms));
}

Shape Cross() {
    return Mirrored(Union({Capsule({26, 26}, Middle, 14), Capsule({26, 102}, Middle, 14)}));
}

Shape Padlock() {
    const Shape shackle = Minus(Capsule({64, 60}, {64, 88}, 33), Capsule({64, 60}, {64, 88}, 19));
    const Shape keyhole = Union({Circle({64, 49}, 10), Capsule({64, 46}, {64, 27}, 5)});
    // The keyhole is cut last, since the shackle's hidden lower bend, from y 27 to 41, would
    // otherwise fill part of it.
    return Minus(Union({shackle, RoundedBox({64, 41}, {46, 34}, 12)}), keyhole);
}

struct Design {
    const char* name;
    Ref<Sprite> UiTheme::*field;
    Shape (*shape)();
    int side = 128;  ///< In pixels.
};

constexpr Design Designs[] = {
    {"Heart", &UiTheme::heart, Heart},
    {"Sword", &UiTheme::sword, Sword},
    {"Shield", &UiTheme::shield, Shield},
    {"Flask", &UiTheme::flask, Flask},
    {"Timer", &UiTheme::timer, Stopwatch},
    {"Speed", &UiTheme::speed, RunningBoot},
    {"Spice", &UiTheme::spice, Chilli},
    {"Skull", &UiTheme::skull, Skull, 256},  // the death screen shows it large
    {"Crown", &UiTheme::crown, Crown},
    {"Star", &UiTheme::star, Star},
    {"Close", &UiTheme::close, Cross},
    {"Locked", &UiTheme::locked, Padlock},
};

Ref<Sprite> Paint(const Design& design) {
    return PaintSprite(design.name, design.side,
                       [shape = design.shape(), scale = design.side / Grid](Vec2 point) {
                           // Points go down to the design's grid and distances come back up to
                           // pixels, so the soft edge is equally wide in pixels at either size.
                           // For the skull, scale is 2: pixel (200, 100) reads (100, 50), and 0.5
                           // units there count as 1 pixel.
                           return Colors::White.WithAlpha(Coverage(shape(point / scale) * scale));
                       });
}

}  // namespace

}  // namespace pelmora::UiIcons

void pelmora::PaintThemeIcons(UiTheme& theme) {
    for (const UiIcons::Design& design : UiIcons::Designs) theme.*design.field = UiIcons::Paint(design);
}
