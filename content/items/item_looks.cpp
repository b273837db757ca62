/*
 * Models the chef's weapons, hats and armour in code, by adding up painted primitive shapes. Each
 * item has a function that returns its finished model, and a table at the end pairs that function
 * with an id and an equipment slot. Weapons stand along y with the grip about the origin, hats are
 * fitted round HatSize, and armour is placed on the body through OnTrunk and Cloth. Positions are
 * plain numbers that overlap slightly to hide joints, so a change to one part often means moving
 * its neighbour.
 */
#include "content/items/item_looks.h"

#include "content/chef/figure.h"
#include "content/kit/kit.h"

namespace pelmora {
namespace {

using namespace Kit;
using namespace ChefFigure;

constexpr Color Gold = Color::Hex(0xFFC933);
constexpr Color Steel = Color::Hex(0xC2D2EA);
constexpr Color Honed = Color::Hex(0xFAFDFF);
constexpr Color FlagBlue = Color::Hex(0x2F62E0);
constexpr Color FlagRed = Color::Hex(0xEE3434);
constexpr float Polished = 0.8f;
constexpr Occlusion Creases{.strength = 0.5f, .reach = 0.12f, .ground = false};

// Half as high as it is wide in radius: 0.042 gives a bump 0.021 high. It points up y, so callers
// turn it or set it on a surface.
Shape Stud(float radius) {
    return Dome({radius, radius * 0.5f, radius}, 8).Painted(Gold).Glossy(Polished);
}

// Thickness and bevel follow the radius: 0.13 gives a star 0.052 thick with a 0.013 bevel. It
// faces z and comes painted gold, but a later Painted replaces that, as on the golden toque.
Shape GoldStar(float radius) {
    return Extrusion(Star(5, radius, radius * 0.5f), radius * 0.4f, radius * 0.1f)
        .Painted(Gold)
        .Glossy(Polished);
}

// Weapons. They are far stouter than in a kitchen: the play camera loses anything under 10 cm.

Shape Grip(Color color, float top = 0.26f) {
    // The profile lists radius and height from bottom to top, and the zero radii close both ends.
    // Only the last three points follow `top`, so it must stay above 0.1 or the swell would drop
    // below the point at 0.02.
    return Lathe(
               {{0, -0.12f}, {0.06f, -0.09f}, {0.05f, 0.02f}, {0.058f, top - 0.08f}, {0.045f, top}, {0, top}},
               {.sides = 8, .steps = 1})
        .Painted(Plump(color, 0.6f))
        .Glossy(0.5f);
}

// By default it spans 0.24 to 0.30, covering the joint between a grip that ends at 0.26 and a
// blade that starts near 0.29. A longer grip needs a higher ferrule, as on the whisk.
Shape Ferrule(Color color, float height = 0.24f) {
    return Cylinder(0.07f, 0.06f, 0.015f, 8).Moved(0, height, 0).Painted(color).Glossy(Polished);
}

/// Steel that is honed bright within `bevel` of its cutting edge.
Shape Blade(const Outline& edge, const Outline& spine, float bevel, Color steel = Steel) {
    // Only the cutting edge is smoothed; the spine keeps its corners.
    const Outline curve = Smooth(edge, 2);
    // The outline climbs the edge and comes back down the spine, so the spine's points must run
    // from tip to grip. In the other order the outline would cross itself.
    Outline outline = curve;
    outline.insert(outline.end(), spine.begin(), spine.end());
    // Subdividing comes before painting because colour is worked out at vertices, and a bare
    // outline has them only round its rim. The honed zone is where the distance less `bevel` is
    // negative: with 0.07, a vertex 0.05 from the edge gives -0.02 and is honed, one at 0.1 gives
    // 0.03 and stays steel. Depth is ignored, so both faces are honed alike.
    return Extrusion(outline, 0.05f, 0.014f)
        .Subdivided(0.22f)
        .Painted(Upward({Shade(steel, 0.4f), steel}))
        .PaintedIn([&](const Vertex& v) { return DistanceToLine(Vec2(v.position), curve) - bevel; }, Honed)
        .Glossy(Polished);
}

Model KitchenKnife() {
    // One spine point is enough: the back drops straight from the tip at x = -0.05, and closing
    // the outline draws the heel.
    return Blade({{0.14f, 0.29f}, {0.16f, 0.55f}, {0.1f, 0.78f}, {-0.05f, 0.94f}}, {{-0.05f, 0.29f}}, 0.07f) +
           Grip(Color::Hex(0xD98A3E)) + Ferrule(Steel);
}

Model ChefsKnife() {
    // Takes the place of a ferrule: centred on 0.28 and 0.07 high, it spans 0.245 to 0.315 and
    // hides both the grip's top at 0.26 and the blade's foot at 0.31.
    const Shape guard =
        RoundedBox({0.3f, 0.07f, 0.11f}, 0.03f).Moved(0.05f, 0.28f, 0).Painted(Gold).Glossy(Polished);
    // The star is stretched in depth to show on both faces. Unstretched it is 0.028 thick and
    // would be lost inside the 0.05 blade; times 2.4 it is about 0.067.
    return Blade({{0.25f, 0.31f}, {0.25f, 0.68f}, {0.15f, 1.03f}, {-0.07f, 1.3f}}, {{-0.07f, 0.31f}}, 0.09f,
                 Color::Hex(0x86B4EE)) +
           Grip(Color::Hex(0x39406A)) + guard +
           Sphere(0.075f, 8).Moved(0, -0.12f, 0).Painted(Gold).Glossy(Polished) +
           GoldStar(0.07f).Scaled({1, 1, 2.4f}).Moved(0.04f, 0.45f, 0);
}

Model Cleaver() {
    // Nothing is cut through the blade: a dark disc inside a gold ring passes for the hole.
    const Shape hole = Torus(0.055f, 0.018f, 10, 4).Painted(Gold) + Disc(0.05f, 10).Painted(0x3A3F58);
    // At 0.028 it sits just off the blade's face, which is at 0.025. The far side gets the same
    // eyelet mirrored in z.
    const Shape eyelet = hole.Turned(90, 0, 0).Moved(0.04f, 0.88f, 0.028f);
    const Shape spine =
        Beam({-0.07f, 0.3f, 0}, {-0.09f, 1.02f, 0}, {0.07f, 0.07f}).Painted(0x66728E).Glossy(Polished);
    return Blade({{0.36f, 0.33f}, {0.42f, 0.68f}, {0.41f, 1.04f}}, {{-0.08f, 1.01f}, {-0.06f, 0.3f}}, 0.11f) +
           spine + eyelet + eyelet.Scaled({1, 1, -1}) + Grip(FlagRed) + Ferrule(Gold);
}

Model Whisk() {
    const Polyline loop{
        {-0.02f, 0.3f, 0}, {-0.13f, 0.58f, 0}, {-0.21f, 0.84f, 0}, {-0.14f, 1.01f, 0}, {0, 1.06f, 0}};
    // The loop ends on the axis at 1.06, so the six copies made by Ring meet at the top. Its open
    // lower end, at 0.3, is hidden in the ferrule that spans 0.28 to 0.34.
    const Shape wire = Tube(loop, 0.021f, {.sides = 4, .steps = 3, .ends = TubeEnds::Open});
    const Shape cream = Blob({0.1f, 0.13f, 0.1f}, 3, 8).Moved(0, 0.87f, 0).Painted(Plump(0xFFE9A8, 0.4f));
    return wire.Ring(6).Turned(0, 10, 0).Painted(Upward({Steel, Honed})).Glossy(Polished) + cream +
           Grip(Color::Hex(0x2CC8C4), 0.3f) + Ferrule(Steel, 0.28f);
}

Model RollingPin() {
    // The nested distances paint two stripes, each 0.05 wide, centred on 0.11 and 0.59. At y = 0.6
    // the result is 0.01 - 0.025, negative and so painted; at the middle it is 0.215 and left
    // alone. This has to be done before the barrel is moved, as it reads heights from 0 to 0.7.
    const Shape barrel =
        Cylinder(0.15f, 0.7f, 0.04f, 12)
            .Subdivided(0.2f)
            .Painted(Mottled(0xF2BE78, 0xDE9C52, 0.15f))
            .PaintedIn(
                [](const Vertex& v) { return std::abs(std::abs(v.position.y - 0.35f) - 0.24f) - 0.025f; },
                0xA8622C);
    const Shape handle = Grip(FlagRed, 0.27f);
    // The second handle is the first one flipped and shortened. Its top at 0.27 becomes -0.1755,
    // then about 0.945 once moved, just inside the barrel's end at 0.96.
    return barrel.Moved(0, 0.26f, 0) + handle + handle.Scaled({1, -0.65f, 1}).Moved(0, 1.12f, 0);
}

Model Tenderiser() {
    const Shape tooth = Cone(0.065f, 0.1f, 4).Turned(0, 45, 0).Faceted();
    // Nine teeth are laid out upright, then tipped towards +x. At 0.235 their bases sink slightly
    // into the head, whose face is at 0.24, so no gap shows. Paired supplies the opposite face.
    const Shape teeth = tooth.Row(3, {0.1f, 0, 0}).Row(3, {0, 0, 0.1f}).Turned(0, 0, -90).Moved(0.235f, 0, 0);
    const Shape head = RoundedBox({0.48f, 0.34f, 0.34f}, 0.04f).Painted(Plump(Steel, 0.6f)) +
                       teeth.Paired().Painted(Honed) +
                       RoundedBox({0.16f, 0.37f, 0.37f}, 0.03f).Painted(0xA45CE8);
    return head.Glossy(Polished).Moved(0, 0.86f, 0) +
           Cylinder(0.045f, 0.5f, 0.01f, 8).Moved(0, 0.24f, 0).Painted(0xE2AA66) +
           Grip(Color::Hex(0xA45CE8)) + Ferrule(Steel);
}

// Hats

/// A pleated stack under a billowing crown.
Shape Pleats(Color cloth, Color fold) {
    // Ribs and stripes share a count, 14 here and 7 on the crown, to keep the fold colour in step
    // with the pleats. The sides are multiples of it, 28 and 42; change them together. The stack
    // reaches 0.42 and the crown starts at 0.33, which hides the seam.
    const Shape stack = Lathe({{0.295f, 0.08f}, {0.325f, 0.42f}}, {.sides = 28, .steps = 1})
                            .Ribbed(14, 0.09f)
                            .Painted(Stripes(cloth, fold, 14));
    const Shape crown = Lathe({{0.29f, 0.33f},
                               {0.41f, 0.37f},
                               {0.46f, 0.46f},
                               {0.42f, 0.56f},
                               {0.3f, 0.62f},
                               {0.14f, 0.63f},
                               {0, 0.6f}},
                              {.sides = 42, .steps = 1})
                            .Ribbed(7, 0.22f)
                            .Painted(Stripes(cloth, fold, 7));
    return stack + crown;
}

// The profile begins and ends 0.03 inside HatSize, so the band's rims are buried in the hat. A
// height under 0.02 would make the two outer points change places.
Shape HatBand(float low, float height, Color color) {
    return Lathe({{HatSize - 0.03f, low},
                  {HatSize + 0.01f, low + 0.01f},
                  {HatSize + 0.01f, low + height - 0.01f},
                  {HatSize - 0.03f, low + height}},
                 {.sides = 18, .steps = 1})
        .Painted(color);
}

Model Toque() {
    // Bands are 0.06 high but only 0.05 apart, so each overlaps the next by 0.01 and no gap opens
    // between the colours.
    const Shape band = HatBand(-0.02f, 0.06f, FlagRed) + HatBand(0.03f, 0.06f, Colors::White) +
                       HatBand(0.08f, 0.06f, FlagBlue);
    return (Pleats(Colors::White, Color::Hex(0xD9DDF0)) + band).Glossy(0.1f).Occluded(Creases);
}

Model GoldenToque() {
    const Shape ruby = Ellipsoid({0.07f, 0.08f, 0.04f}, 6).Faceted().Painted(0xFF2A62).Moved(0, 0.07f, 0.35f);
    const Shape setting =
        Torus(0.08f, 0.022f, 10, 4).Turned(90, 0, 0).Moved(0, 0.07f, 0.345f).Painted(0xFFF0A8);
    // Eight pearls circle the band, and the one at the front falls behind the ruby. Changing the
    // count or the starting point could bring it into view beside the stone.
    const Shape pearls = Sphere(0.032f, 5).Moved(0, 0.06f, 0.345f).Ring(8).Painted(0xFFF6DC);
    // Tipped back by 75 degrees, the star lies almost flat on the crown, its face leaning a little
    // to the front.
    const Shape star = GoldStar(0.13f).Painted(0xFFF6C0).Turned(-75, 0, 0).Moved(0, 0.64f, 0);
    return (Pleats(Color::Hex(0xFFD640), Color::Hex(0xEE9A18)) +
            HatBand(-0.02f, 0.16f, Color::Hex(0xC8284C)) + ruby + setting + pearls + star)
        .Glossy(Polished)
        .Occluded(Creases);
}

Model PotHelmet() {
    const Shape pot =
        Lathe({{0.36f, 0}, {0.385f, 0.14f}, {0.37f, 0.29f}, {0.3f, 0.36f}, {0.27f, 0.365f}}, {.sides = 20})
            .Painted(Upward({0xD2602A, 0xF58E48, 0xFFB878}));
    const Shape base = Lathe({{0.28f, 0.355f},
                              {0.26f, 0.385f},
                              {0.2f, 0.385f},
                              {0.18f, 0.37f},
                              {0.1f, 0.37f},
                              {0.08f, 0.385f},
                              {0, 0.385f}},
                             {.sides = 20, .steps = 1})
                           .Painted(Outward({0xFFC690, 0xE07A3A, 0xFFC690}));
    // Both ends lie about 0.373 from the axis, just under the pot's wall at 0.385, so the tube
    // seems to grow out of it. Only the +x handle is built here; Paired adds the other.
    const Shape handle =
        Tube({{0.35f, 0.14f, -0.13f}, {0.53f, 0.16f, -0.11f}, {0.53f, 0.16f, 0.11f}, {0.35f, 0.14f, 0.13f}},
             0.036f, {.sides = 5, .steps = 2});
    const Shape fittings = (Torus(0.375f, 0.04f, 20, 5) + handle.Paired()).Painted(Plump(0xD5DEEC, 0.5f));
    const Shape rivets = Stud(0.03f).Turned(90, 0, 0).Moved(0, 0.13f, 0.38f).Ring(10);
    return (pot + base + fittings + rivets).Glossy(Polished).Occluded(Creases);
}

// Armour

/// Piping along a line of a cloth.
Shape Piping(const Cloth& cloth, Vec2 from, Vec2 to, int segments, float radius = 0.022f) {
    Polyline line;
    // The bound is inclusive: `segments` pieces need one more point. Callers pass the cloth's own
    // column or row count so the piping bends where the cloth does, and it must be at least 1,
    // since 0 would divide by zero.
    for (int i = 0; i <= segments; ++i)
        line.push_back(cloth.At(Lerp(from, to, static_cast<float>(i) / segments)));
    return Tube(line, radius, {.sides = 4, .steps = 1, .ends = TubeEnds::Open});
}

/// Two straps from the chest, over the shoulders, to the back.
Shape Braces(float radius) {
    // Angles run from the front at 0 to the back at 180, so this single strap goes from 28 over
    // the shoulder to 155. Paired mirrors it for the other side.
    return Tube({OnTrunk(28, 0.8f, 0.03f).position, OnTrunk(52, 0.93f, 0.04f).position,
                 OnTrunk(90, 0.96f, 0.04f).position, OnTrunk(135, 0.88f, 0.03f).position,
                 OnTrunk(155, 0.6f, 0.02f).position},
                radius, {.sides = 4, .steps = 2})
        .Paired();
}

/// A check for each of the cloth's cells, darker where its stripes cross.
Shape Gingham(const Cloth& cloth) {
    constexpr int Shades[] = {0xFFF08A, 0xFFC93E, 0xFF9A1E};
    const Vec2 cells(cloth.columns, cloth.rows);
    // Cells are numbered row by row: with 13 columns, index 15 is column 2, row 1, whose parities
    // add up to 1, the middle shade. Each check is a sheet of its own, so its colour stops sharply
    // at the border.
    const auto check = [&](int index) {
        const Int2 cell{index % cloth.columns, index / cloth.columns};
        return Sheet(1, 1, [&](Vec2 uv) { return cloth.At((Vec2(cell) + uv) / cells); })
            .Painted(Shades[cell.x % 2 + cell.y % 2]);
    };
    // Smooth is called on the joined checks, because a single one knows nothing of its neighbours.
    return Several(cloth.columns * cloth.rows, check).Smooth();
}

Model BibApron() {
    constexpr Color Straps = Color::Hex(0xFF9A1E), Trim = Color::Hex(0xFFF6E0);
    // The skirt's last lift, 0.03, equals the bib's, and both meet at height 0.58. Altering one
    // alone would leave a step at the waist.
    const Cloth skirt{.low = 0.22f,
                      .high = 0.58f,
                      .halfAngle = 105,
                      .lift = {0.16f, 0.05f, 0.03f},
                      .columns = 13,
                      .rows = 3};
    const Cloth bib{
        .low = 0.58f, .high = 0.87f, .halfAngle = {36, 40}, .lift = 0.03f, .columns = 5, .rows = 3};
    const Shape edging = Piping(skirt, {0, 0}, {1, 0}, 13, 0.03f) + Piping(bib, {0, 1}, {1, 1}, 5) +
                         Piping(bib, {1, 0}, {1, 1}, 3).Paired();
    const Shape pocket = Extrusion(RoundCorners(Rectangle({0.26f, 0.16f}), 0.05f), 0.04f, 0.012f)
                             .Against(OnTrunk(0, 0.43f, 0.06f));
    // The skirt is cut a second time and turned inside out to line it, since the flared hem lets
    // its inner side be seen.
    const Shape ties = Sash(0.58f, 0.04f) + Braces(0.035f) + skirt.Cut().InsideOut();
    return (Gingham(skirt) + Gingham(bib) + (edging + pocket).Painted(Trim) + ties.Painted(Straps))
        .Glossy(0.1f);
}

/// Worn open, so that his uniform, and so his skin, still shows.
Model GrandJacket() {
    // The half angles leave the coat open on the side away from its centre: at the hem, 136 leaves
    // 180 - 136 = 44 degrees either side of the opening.
    const Cloth coat{.low = 0.27f,
                     .high = 1.0f,
                     .halfAngle = {136, 152, 154, 150, 140},
                     .lift = {0.08f, 0.03f, 0.03f, 0.03f, 0.03f},
                     .columns = 16,
                     .rows = 6};
    const Shape cloth =
        coat.Cut().Painted(Plump(0x4C7CF5, 0.7f)).Glossy(0.3f) + coat.Cut().InsideOut().Painted(0xC8284C);
    const Shape braid =
        Piping(coat, {0, 0}, {1, 0}, 16, 0.03f) + Piping(coat, {0, 0}, {0, 1}, 6, 0.03f).Paired();
    // Buttons and emblem are set straight on the trunk, in their final places, so they must stay
    // out of the half turn given to cloth and braid. Heights are 0.48, 0.62 and 0.76.
    const Shape buttons =
        Several(3, [](int row) { return Stud(0.042f).On(OnTrunk(44, 0.48f + 0.14f * row, 0.03f)); });
    const Shape fringe = Tube({{0, 0.01f, 0.125f}, {0, -0.1f, 0.17f}}, {0.035f, 0.02f},
                              {.sides = 3, .steps = 1, .ends = TubeEnds::Open})
                             .Ring(11);
    const Shape epaulette =
        (Dome({0.15f, 0.07f, 0.15f}, 10) + fringe).Turned(0, 0, -22).Moved(0.43f, 0.99f, 0.01f);
    const Shape emblem = GoldStar(0.13f).Against(OnTrunk(180, 0.55f, 0.04f));
    // Cloth is cut round the front: a half turn brings its opening there.
    return cloth.Turned(0, 180, 0) +
           (braid.Turned(0, 180, 0) + epaulette.Paired()).Painted(Gold).Glossy(Polished) + buttons.Paired() +
           emblem;
}

Shape ChoppingBoard() {
    const Outline outline = RoundCorners(Rectangle({0.7f, 0.52f}), 0.11f, 2);
    // The three grooves are flat strips at 0.044, just in front of the board's face at 0.04; level
    // with it, the two surfaces would flicker. They are on the front only.
    const Shape board =
        Extrusion(outline, 0.08f, 0.02f).Painted(Plump(0xF5C684, 0.6f)) +
        Polygon(Rectangle({0.09f, 0.48f})).Row(3, {0.17f, 0, 0}).Moved(0, 0, 0.044f).Painted(0xC9823C);
    const Shape handle = Torus(0.07f, 0.04f, 8, 4).Turned(90, 0, 0).Moved(0, -0.3f, 0).Painted(0xD9984E);
    const Shape rivets = Dome({0.04f, 0.02f, 0.04f}, 6)
                             .Painted(Honed)
                             .Turned(90, 0, 0)
                             .Row(2, {0.52f, 0, 0})
                             .Row(2, {0, 0.35f, 0})
                             .Moved(0, 0, 0.04f);
    return board + handle + rivets;
}

Model BoardPlastron() {
    // The tilt takes the board's top towards the chest. It is moved out to 0.5 before Ring copies
    // it, so the second board lands on his back.
    const Shape board = ChoppingBoard().Turned(-16, 0, 0).Moved(0, 0.6f, 0.5f);
    const Shape lid = Lathe({{0.2f, -0.01f}, {0.2f, 0.015f}, {0.15f, 0.03f}, {0.09f, 0.07f}, {0, 0.08f}},
                            {.sides = 12, .steps = 1})
                          .Painted(Plump(0xD5DEEC, 0.6f))
                          .Glossy(Polished) +
                      Sphere(0.045f, 6).Moved(0, 0.11f, 0).Painted(FlagRed);
    const Shape belt = Cloth{.low = 0.5f, .high = 0.6f, .lift = 0.025f, .rows = 1}.Cut().TwoSided();
    return board.Ring(2) + lid.Turned(0, 0, -28).Moved(0.45f, 0.98f, 0.01f).Paired() +
           (belt + Braces(0.04f)).Painted(0x9A5630);
}

// The table holds the functions, not their results, so it can be constant and no model is built by
// reading it. A new item needs a function and a row here, with the id repeated in the model's path
// as in the other rows.
constexpr ItemLook Looks[] = {
    {"couteau_cuisine", EquipmentSlot::Weapon, {"items/couteau_cuisine", KitchenKnife}},
    {"fouet", EquipmentSlot::Weapon, {"items/fouet", Whisk}},
    {"rouleau", EquipmentSlot::Weapon, {"items/rouleau", RollingPin}},
    {"couteau_chef", EquipmentSlot::Weapon, {"items/couteau_chef", ChefsKnife}},
    {"attendrisseur", EquipmentSlot::Weapon, {"items/attendrisseur", Tenderiser}},
    {"hachoir", EquipmentSlot::Weapon, {"items/hachoir", Cleaver}},
    {"toque", EquipmentSlot::Head, {"items/toque", Toque}},
    {"toque_doree", EquipmentSlot::Head, {"items/toque_doree", GoldenToque}},
    {"casque_marmite", EquipmentSlot::Head, {"items/casque_marmite", PotHelmet}},
    {"tablier", EquipmentSlot::Body, {"items/tablier", BibApron}},
    {"veste_chef", EquipmentSlot::Body, {"items/veste_chef", GrandJacket}},
    {"planche_plastron", EquipmentSlot::Body, {"items/planche_plastron", BoardPlastron}},
};

}  // namespace

// The span views a table that lives as long as the program, so callers may keep it and have
// nothing to free.
std::span<const ItemLook> ItemLooks() {
    return Looks;
}

}  // namespace pelmora
