/*
 * Draws the interface's icons from distance shapes instead of image files. ShapeOf joins simple
 * shapes with Union and cuts them with Minus, Paint turns the distance at a pixel into a white
 * body with an ink outline, and Get keeps the result in a map for the run. Coordinates are pixels
 * of a 128-pixel square with y growing upwards, and distances are negative inside a shape.
 */
#include "game/ui/toolkit/ui_icons.h"

#include <map>

#include "engine/runtime/per_run.h"
#include "game/ui/toolkit/sprite_painting.h"

namespace pelmora::UiIcons {

namespace {

// Half of Size. The shapes below are written in these pixels, so changing Size alone would not
// scale them.
constexpr Vec2 Middle{64, 64};

struct Cache {
    std::map<UiIcon, Ref<Sprite>> sprites;
};

Shape GearShape() {
    std::vector<Shape> parts = {Circle(Middle, 36)};
    // A bar runs through the centre and sticks out at both ends, so eight bars 22.5 degrees apart
    // go all the way round. The hole is cut after the union, or the bars would fill it.
    for (int bar = 0; bar < 8; ++bar) parts.push_back(Box(Middle, {50, 9}, 22.5f * bar));
    return Minus(Union(std::move(parts)), Circle(Middle, 16));
}

Ref<Sprite> Paint(const Shape& shape) {
    return PaintSprite("Icon", Size, [&](Vec2 point) {
        const float distance = shape(point);
        // The colour turns from white to ink at the shape's edge, but the alpha ends Outline
        // pixels further out. A point 2 pixels outside is therefore opaque ink, and one 10 pixels
        // outside is clear.
        return Lerp(Ink, Colors::White, Coverage(distance)).WithAlpha(Coverage(distance - Outline));
    });
}

}  // namespace

const Ref<Sprite>& Get(UiIcon icon) {
    Ref<Sprite>& sprite = PerRun<Cache>().sprites[icon];
    if (!sprite) sprite = Paint(ShapeOf(icon));
    return sprite;
}

Shape ShapeOf(UiIcon icon) {
    // Keep a shape at least 4 pixels from the square's sides, or its outline is cut: the bolt
    // spans 6 to 122 in height. Without a default case, a compiler can warn of an icon that has no
    // shape.
    switch (icon) {
        case UiIcon::Blade:
            return Union({Capsule({40, 40}, {98, 98}, 11), Box({46, 46}, {26, 7}, 135),
                          Capsule({24, 24}, {40, 40}, 9)});
        case UiIcon::Pierce:
            return Union(
                {Box({64, 52}, {7, 44}), Poly({{46, 70}, {82, 70}, {64, 118}}), Box({64, 22}, {20, 6})});
        case UiIcon::Blunt: return Union({Capsule({34, 30}, {84, 80}, 8), Box({86, 86}, {28, 20}, 45)});
        case UiIcon::Heart:
            return Union({Circle({44, 78}, 26), Circle({84, 78}, 26), Box({64, 62}, {33, 33}, 45)});
        case UiIcon::Shield:
            // No point of the slit is more than 3 pixels from the body, which is less than the
            // outline, so it shows as an ink line and not as a hole.
            return Minus(Union({Poly({{24, 104}, {24, 60}, {64, 14}, {104, 60}, {104, 104}}),
                                Box({64, 92}, {40, 14})}),
                         Box({64, 62}, {3, 38}));
        case UiIcon::Bolt:
            return Union(
                {Poly({{70, 122}, {30, 54}, {64, 54}, {84, 122}}), Poly({{36, 70}, {56, 6}, {96, 70}})});
        case UiIcon::Star: return StarShape(Middle, 52, 22);
        case UiIcon::Chest:
            return Minus(Union({Box({64, 46}, {44, 26}), Box({64, 84}, {44, 16})}),
                         Union({Box({64, 66}, {40, 2.5f}), Circle({64, 56}, 7)}));
        case UiIcon::Diamond:
            return Minus(Poly({{64, 14}, {112, 52}, {92, 104}, {36, 104}, {16, 52}}),
                         Union({Box({64, 76}, {44, 2.5f}), Box({64, 44}, {2.5f, 30})}));
        case UiIcon::Skull:
            return Minus(Union({Circle({64, 74}, 38), Box({64, 36}, {22, 20})}),
                         Union({Circle({48, 72}, 10), Circle({80, 72}, 10)}));
        case UiIcon::Crown:
            return Union({Box({64, 36}, {44, 12}), Poly({{22, 44}, {52, 44}, {28, 102}}),
                          Poly({{46, 44}, {82, 44}, {64, 110}}), Poly({{76, 44}, {106, 44}, {100, 102}})});
        case UiIcon::Check: return Union({Capsule({26, 62}, {50, 36}, 10), Capsule({50, 36}, {102, 98}, 10)});
        case UiIcon::Lock: return Union({Box({64, 46}, {36, 28}), Ring({64, 82}, 26, 14)});
        case UiIcon::Close: return Union({Capsule({30, 30}, {98, 98}, 11), Capsule({30, 98}, {98, 30}, 11)});
        case UiIcon::Gear: return GearShape();
        case UiIcon::Bag:
            return Union({Poly({{28, 18}, {100, 18}, {108, 78}, {20, 78}}), Ring({64, 84}, 28, 17)});
        case UiIcon::Loupe: return Union({Ring({54, 74}, 38, 22), Capsule({80, 48}, {112, 16}, 10)});
        case UiIcon::Flask:
            return Union({Poly({{26, 14}, {102, 14}, {78, 68}, {50, 68}}), Box({64, 88}, {14, 22}),
                          Box({64, 112}, {22, 6})});
        case UiIcon::Coin: return Minus(Circle(Middle, 50), Ring(Middle, 36, 32));
        case UiIcon::Cart:
            return Union({Poly({{34, 90}, {44, 44}, {98, 44}, {112, 90}}), Capsule({14, 108}, {34, 90}, 6),
                          Circle({52, 24}, 11), Circle({92, 24}, 11)});
        case UiIcon::Pass:
            // The circles are centred on the left and right edges (64 - 52 and 64 + 52), so they
            // bite half discs out of them.
            return Minus(Box(Middle, {52, 34}), Union({Circle({12, 64}, 12), Circle({116, 64}, 12)}));
        case UiIcon::Map:
            return Union({Poly({{14, 28}, {46, 36}, {46, 102}, {14, 94}}),
                          Poly({{52, 36}, {76, 28}, {76, 94}, {52, 102}}),
                          Poly({{82, 28}, {114, 36}, {114, 102}, {82, 94}})});
        case UiIcon::Shoe:
            return Union({Poly({{26, 22}, {108, 22}, {108, 46}, {26, 60}}), Box({46, 82}, {20, 24})});
    }
    return Circle(Middle, 40);
}

}  // namespace pelmora::UiIcons
