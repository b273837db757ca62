#include "content/world/ground.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

#include "content/kit/painting.h"
#include "content/kit/shapes.h"
#include "content/world/ambiences.h"
#include "content/world/crossings.h"
#include "content/world/island.h"
#include "content/world/layout.h"
#include "engine/maths/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/runtime/job.h"
#include "game/world/decor/border_decor.h"
#include "game/world/decor/ground_blend.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_tidy.h"
#include "game/world/frontiers/edge_decor.h"
#include "game/world/frontiers/link_span.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {
namespace {

using namespace IslandGrid;

constexpr float GridStep = 0.5f;
constexpr std::size_t GroundTriangles = 2600;
constexpr float CliffDepth = 2;
constexpr float FarReach = 520;
constexpr Rect FarPaintedArea{Vec2(-150), Vec2(150)};
constexpr Rect DetailTile{Vec2(0), Vec2(4)};

/// Pixels across each painting.
struct Resolution {
    int ground;
    int far;
    int detail;
};
constexpr Resolution Seen{1536, 768, 384}, Unseen{32, 8, 8};

struct Picture {
    explicit Picture(const Painting& painting) : size(painting.Size()), pixels(painting.Pixels()) {}

    Int2 size;
    std::vector<Color32> pixels;
};

Shape SimplifiedField(const std::function<float(Vec2)>& height) {
    return Shapes::HeightField(Cell, Int2(Cell.Size() / GridStep), height).Simplified(GroundTriangles);
}

/// Level ground is left as a few long triangles, over which the least slant of a normal would smear.
Shape WithLevelNormals(const Shape& ground) {
    constexpr float Level = 0.03f;
    std::vector<Vertex> vertices = ground.Vertices();
    for (Vertex& vertex : vertices) {
        if (std::abs(vertex.position.y) < Level) vertex.normal = Axis::Up;
    }
    return {std::move(vertices), ground.Indices()};
}

/// What the sea laps against.
Shape Cliffs(Color color) {
    const auto point = [](Vec2 uv) { return Vec3(Lerp(-Half, Half, uv.x), (uv.y - 1) * CliffDepth, Half); };
    return Shapes::Sheet(1, 1, point).Painted(Paints::Plump(color)).Ring(4);
}

/// Square rings, ever wider apart.
Shape FarGround(const Terrain& terrain) {
    const auto quarter = [&](int side) {
        return Shapes::Sheet(13, 12, [&](Vec2 uv) {
            const float outward = Half * std::pow(FarReach / Half, uv.x * std::sqrt(uv.x));
            const Vec2 point = OnSide(AllSides[side], outward, outward * (2 * uv.y - 1));
            return AtHeight(point, terrain.Height(point));
        });
    };
    return Shapes::Several(4, quarter).Smooth().MappedFromAbove(FarPaintedArea);
}

Shape LiquidSurface(const Watercourse& water, const Terrain& terrain) {
    constexpr float Overlap = 0.3f, FoamWidth = 0.42f, ShallowWidth = 1.5f;
    const Rect area{water.track.Extent().min - Overlap, water.track.Extent().max + Overlap};
    const auto color = [&](const PaintPoint& point) {
        const float offshore = -terrain.DistanceToWater(XZ(point.position));
        return Lerp(water.shallow, water.deep, SmoothRamp(0, ShallowWidth, offshore))
            .WithAlpha(InverseLerp(-FoamWidth, FoamWidth, offshore));
    };
    const Shape sheet =
        Shapes::HeightField(area, Int2(area.Size() / 0.6f) + 1, [&](Vec2) {
            return water.level;
        }).Clipped([&](const Vertex& vertex) { return water.track.Distance(XZ(vertex.position)) - Overlap; });
    return water.liquid == Liquid::Water ? sheet.Painted(color) : sheet;
}

Ref<Material> LiquidMaterial(const Watercourse& water) {
    return water.liquid == Liquid::Water ? Material::Water("Eau", Colors::White, water.flow)
                                         : Material::Lava("Lave", water.shallow, water.deep, water.flow);
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// What a ground mostly is along one of its sides, from one end to the other, as a verge or a spill of the
/// neighbour's ground that changes on the way, as it does toward a corner where another side's spill begins.
class EdgeColours {
public:
    EdgeColours() = default;
    explicit EdgeColours(Color everywhere) : _colours(Count, Rgb(everywhere)) {}

    /// Channel by channel, the middle of the colours that lie within a stride or two of the side and a few
    /// metres either way along it: a path, a road or a bed that reaches the edge does not sway it, and a
    /// verge of another colour than the ground's mean does, however ragged its inner border.
    EdgeColours(const Painting& whole, Side side) {
        constexpr float Step = 0.5f, Depth = 1.5f, Around = 6;
        for (int i = 0; i < Count; ++i) {
            const float middle = -Half + Spacing * static_cast<float>(i);
            std::array<std::vector<float>, 3> channels;
            for (float along = std::max(middle - Around, -Half) + Step / 2;
                 along < std::min(middle + Around, Half); along += Step) {
                for (float inwards = Step / 2; inwards < Depth; inwards += Step) {
                    const Color color = whole.At(OnSide(side, Half - inwards, along));
                    channels[0].push_back(color.r);
                    channels[1].push_back(color.g);
                    channels[2].push_back(color.b);
                }
            }
            Vec3 colour;
            for (int channel = 0; channel < 3; ++channel) {
                std::vector<float>& values = channels[channel];
                std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
                colour[channel] = values[values.size() / 2];
            }
            _colours.push_back(colour);
        }
    }

    Vec3 At(float along) const {
        const float at = std::clamp((along + Half) / Spacing, 0.0f, static_cast<float>(Count - 1));
        const int before = std::min(static_cast<int>(at), Count - 2);
        return Lerp(_colours[before], _colours[before + 1], at - static_cast<float>(before));
    }

private:
    static constexpr float Spacing = 2;
    static constexpr int Count = static_cast<int>(2 * Half / Spacing) + 1;

    std::vector<Vec3> _colours;
};

/// A side where the island touches a neighbour, whose ground meets its own there.
struct Meeting {
    Side side;
    Color mean;        ///< This ground's mean colour, as the frontier's blend takes it.
    EdgeColours edge;  ///< What lies along that edge, read once the ground is painted.
    Color mid;         ///< Between the two grounds' mean colours: the blend's colour.
    Vec3 lean;         ///< From that colour to the link's first ground's, halfway there.
    Vec2 origin;       ///< Of the island, in the world.
};

/// How deep into the ground a meeting has turned it wholly to the blend's colour, and how deep it starts.
constexpr float Settled = 3, Reach = 12;

/// The world's links over which each island's ground meets a neighbour's, read once, for the painting asks
/// them of every pixel near an edge.
const std::vector<WorldLink>& MeetingLinksOf(ZoneId zone) {
    static const std::array<std::vector<WorldLink>, ZoneCount> links = [] {
        std::array<std::vector<WorldLink>, ZoneCount> all;
        for (const ZoneId island : AllZones) {
            std::ranges::copy_if(
                WorldLayout::LinksOf(island), std::back_inserter(all[static_cast<int>(island)]),
                [](const WorldLink& link) { return WorldLayout::LinkGap(link) <= LinkSpan::MeetingGap; });
        }
        return all;
    }();
    return links[static_cast<int>(zone)];
}

/// Read from the zones' ambiences, which only the main thread does; what lies along each edge is read later.
std::vector<Meeting> MeetingsOf(ZoneId zone) {
    std::vector<Meeting> meetings;
    const Color mean = AmbienceOf(zone)->groundColor;
    for (const WorldLink& link : MeetingLinksOf(zone)) {
        const Color other = AmbienceOf(link.OtherEnd(zone))->groundColor;
        const Color first = link.A == zone ? mean : other, second = link.A == zone ? other : mean;
        const GroundPoint origin = WorldLayout::Origin(zone);
        meetings.push_back({WorldLayout::SideOf(zone, link), mean, EdgeColours(mean),
                            GroundBlend::Mid(mean, other), (Rgb(first) - Rgb(second)) / 4.0f,
                            Vec2(origin.x, origin.z)});
    }
    return meetings;
}

void ReadEdges(std::vector<Meeting>& meetings, const Painting& whole) {
    for (Meeting& meeting : meetings) meeting.edge = EdgeColours(whole, meeting.side);
}

/// Towards a neighbour the ground's colours drift, in ragged bays, to the colour between the two grounds, and
/// the neighbour's ground drifts the other way on its side: on the edge both have that colour for mean, and
/// each keeps its own grain and contrast. A colour drifts by the way to that colour from the ground's mean,
/// from what lies along the edge there, or from any colour between those two, as where a verge fades into
/// the ground: the nearest of them on the way from one to the other. What already lies past that colour on
/// the way, as the neighbour's own ground or a road as dark, moves less or stays; what is far off, a path, a
/// bed or a floor, stays as it is. The soft rim of a bed lies between: the farther off the way, the less it
/// moves, so that it keeps between the drifted ground and the bed rather than glow in a colour of its own.
class MeetingDrift {
    static constexpr float Ragged = 0.45f, BaySize = 4.5f;
    static constexpr float Alike = 0.05f, Unlike = 0.2f;  ///< How far a colour lies off a way.

public:
    explicit MeetingDrift(const Meeting& meeting)
        : _side(meeting.side),
          _mean(Rgb(meeting.mean)),
          _edge(meeting.edge),
          _mid(Rgb(meeting.mid)),
          _lean(meeting.lean),
          _origin(meeting.origin) {}

    /// How far in from the side's edge.
    float Inwards(Vec2 point) const { return Half - Dot(point, OnSide(_side, 1)); }

    /// Between 1 - `Ragged` and 1 + `Ragged`, in bays a few metres across.
    static float Bays(Vec2 point, float offset) {
        return 1 + Ragged * (2 * Noise(point.x / BaySize + offset, point.y / BaySize) - 1);
    }

    /// For the drifts' bays: the same for every side.
    static float Bays(Vec2 point) { return Bays(point, 31); }

    /// For the bays across a corner's diagonal: two sides that meet at a corner take it each their own way,
    /// from `Bays(point, 57)`.
    float Skewed(float bays) const { return _side == Side::North || _side == Side::South ? bays : 2 - bays; }

    /// How much this side sways a colour at that point against the island's other sides: wholly on its own
    /// edge, steeply less the farther in, so that a far side sways nothing, and across a corner's diagonal in
    /// ragged bays.
    float Sway(Vec2 point, float cornerBays) const {
        const float inwards = std::max(Inwards(point), 0.01f) * Skewed(cornerBays),
                    inwards2 = inwards * inwards;
        return 1 / (inwards2 * inwards2);
    }

    /// Beyond this, no bay reaches.
    static constexpr float Farthest = Reach / (1 - Ragged);

    /// How much of its way a colour at that point goes, from wholly on the edge to nothing inland.
    float Reached(Vec2 point, float bays) const {
        return 1 - SmoothRamp(Settled, Reach, Inwards(point) * bays);
    }

    /// What a colour at that point drifts to: the blend's colour on the edge, and a metre or two in, in
    /// patches a few metres across, a colour that leans to one ground or the other. Drawn from the world's
    /// coordinates, the patches run on across the edge into the neighbour's ground, which drifts to the same
    /// colours there: rather than a band of the dull colour between two far apart, each ground's drift into
    /// the other.
    Vec3 Target(Vec2 point) const {
        constexpr float PatchSize = 5, Contrast = 1.4f;
        const float inwards = Inwards(point);
        const float shown = SmoothRamp(0.3f, 2.5f, inwards) * (1 - SmoothRamp(4, Reach, inwards));
        if (shown <= 0) return _mid;
        const Vec2 world = point + _origin;
        const float patch = std::clamp(
            Contrast * (2 * Noise(world.x / PatchSize + 71, world.y / PatchSize + 19) - 1), -1.0f, 1.0f);
        return _mid + _lean * (shown * patch);
    }

    /// The whole way that a colour at that point goes, were it on the edge.
    Vec3 Shift(Vec2 point, Vec3 rgb) const {
        const Vec3 edge = _edge.At(Dot(point, OnSide(_side, 0, 1))), target = Target(point);
        const Vec3 across = edge - _mean;
        const float length2 = Dot(across, across);
        const float t = length2 > 0 ? std::clamp(Dot(rgb - _mean, across) / length2, 0.0f, 1.0f) : 0;
        const Vec3 from = _mean + across * t, step = target - from;
        const float stepLength2 = Dot(step, step);
        if (stepLength2 <= 0) return Vec3(0);
        const float along = Dot(rgb - from, step) / stepLength2;
        const float kin = 1 - SmoothRamp(Alike, Unlike, Length(rgb - from - step * along));
        return step * (kin * std::clamp(1.5f - along, 0.0f, 1.0f));
    }

private:
    Side _side;
    Vec3 _mean;
    const EdgeColours& _edge;
    Vec3 _mid;
    Vec3 _lean;
    Vec2 _origin;
};

/// Near a corner where two of the island's sides meet a neighbour each, a colour drifts towards the nearer
/// side's colour, so that all along each edge the ground has the colour of the blend that lies over it, up
/// to the corner; across the corner's diagonal one gives way to the other in ragged bays.
void PaintMeetings(Painting& ground, const std::vector<Meeting>& meetings) {
    if (meetings.empty()) return;
    std::vector<MeetingDrift> drifts(meetings.begin(), meetings.end());
    Rect band{Vec2(Half), Vec2(-Half)};
    for (const Meeting& meeting : meetings) {
        const Vec2 corner = OnSide(meeting.side, Half - MeetingDrift::Farthest, Half);
        const Vec2 opposite = OnSide(meeting.side, Half, -Half);
        band = {glm::min(band.min, glm::min(corner, opposite)),
                glm::max(band.max, glm::max(corner, opposite))};
    }
    ground.Fill(band, [&](Vec2 point, Color color) {
        // The sides within reach; a side beyond it would sway a colour by a share too small to show.
        std::array<const MeetingDrift*, 4> near{};
        std::size_t count = 0;
        for (const MeetingDrift& drift : drifts) {
            if (drift.Inwards(point) < MeetingDrift::Farthest && count < near.size()) near[count++] = &drift;
        }
        if (count == 0) return color;
        const Vec3 rgb = Rgb(color);
        const float bays = MeetingDrift::Bays(point),
                    cornerBays = count > 1 ? MeetingDrift::Bays(point, 57) : 1;
        Vec3 shift(0);
        float weights = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float weight = count == 1 ? 1 : near[i]->Sway(point, cornerBays);
            weights += weight;
            const float reached = near[i]->Reached(point, bays);
            if (reached > 0) shift += near[i]->Shift(point, rgb) * (weight * reached);
        }
        const Vec3 moved = rgb + shift / weights;
        return Color{moved.x, moved.y, moved.z, color.a};
    });
}

}  // namespace

void PaintMottling(Painting& tile) {
    tile.Speckle(260, 0.22f, {Color::Grey(0.44f, 0.3f), 0.15f}, 1)
        .Speckle(260, 0.18f, {Color::Grey(0.56f, 0.3f), 0.12f}, 2)
        .Speckle(700, 0.04f, {Color::Grey(0.4f, 0.5f)}, 3)
        .Speckle(700, 0.035f, {Color::Grey(0.6f, 0.5f)}, 4);
}

namespace {

/// How a detail tile, laid flat on a ground, multiplies its colours: by this much on the average, and this
/// much more or less from place to place.
struct Grain {
    float mean;
    float spread;
};

Grain GrainOf(void (*paintDetail)(Painting&), int pixels) {
    Painting tile(Int2(pixels), DetailTile, Color::Grey(0.5f));
    paintDetail(tile);
    double sum = 0, squares = 0;
    for (const Color32 pixel : tile.Pixels()) {
        const double shade = 2.0 * pixel.r / 255;
        sum += shade;
        squares += shade * shade;
    }
    const double count = static_cast<double>(tile.Pixels().size()), mean = sum / count;
    return {static_cast<float>(mean),
            static_cast<float>(std::sqrt(std::max(squares / count - mean * mean, 0.0)))};
}

/// Worked out once, by the first band of the ground map that needs them, from the island's own painting,
/// coarse but whole.
class SharedMeetings {
public:
    SharedMeetings(std::shared_ptr<const Island> island, std::vector<Meeting> meetings)
        : _island(std::move(island)), _meetings(std::move(meetings)) {}

    const std::vector<Meeting>& Get() const {
        Once();
        return _meetings;
    }

    /// How the ground lays its grain on along those edges.
    const GrainOnMeetings& OwnGrain() const {
        Once();
        return _grain;
    }

private:
    void Once() const {
        std::call_once(_once, [this] {
            constexpr int Coarse = 128;
            Painting whole(Int2(Coarse), Cell, _island->ground.color);
            if (_island->ground.paint) _island->ground.paint(whole, _island->terrain);
            ReadEdges(_meetings, whole);
            if (_island->ground.paintDetail && !_meetings.empty())
                _grain = GrainOnMeetings::Of(_island->ground.paintDetail);
        });
    }

    std::shared_ptr<const Island> _island;
    mutable std::once_flag _once;
    mutable std::vector<Meeting> _meetings;
    mutable GrainOnMeetings _grain;
};

/// Where a ground with a grain of its own meets a neighbour, the alpha of its picture, which the opaque
/// ground does not show, carries how strongly the grain is laid on there; its colours keep their mean as
/// seen.
void PaintGrainShare(Painting& ground, ZoneId zone, const std::vector<Meeting>& meetings,
                     const GrainOnMeetings& grain) {
    if (meetings.empty() || grain.share >= 1) return;
    for (const Meeting& meeting : meetings) {
        const Vec2 inner = OnSide(meeting.side, Half - MeetingDrift::Farthest, Half);
        const Vec2 outer = OnSide(meeting.side, Half, -Half);
        ground.Fill({glm::min(inner, outer), glm::max(inner, outer)}, [&](Vec2 point, Color color) {
            const float strength = Lerp(grain.share, 1.0f, InlandFromMeetings(zone, point));
            // Where two edges' bands cross, the corner's pixels are seen twice: only the first time changes
            // them.
            if (strength >= color.a) return color;
            const float brightening = grain.Brightening(strength) / grain.Brightening(color.a);
            return Color{color.r * brightening, color.g * brightening, color.b * brightening, strength};
        });
    }
}

/// The box of a prop's whole model where it stands, in the island's metres.
Bounds BoxOf(const PlacedProp& placed, const Bounds& extent) {
    const Quat turn = Yaw(placed.yaw);
    Bounds box{placed.position, placed.position};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? extent.max.x : extent.min.x, corner & 2 ? extent.max.y : extent.min.y,
                         corner & 4 ? extent.max.z : extent.min.z};
        box.Encapsulate(placed.position + turn * (point * placed.scale));
    }
    return box;
}

/// The ground that the ring under a prop may darken.
Rect ShadeArea(const PlacedProp& placed) {
    const float reach = placed.Reach() + placed.prop->shadeSpread * placed.scale;
    return {XZ(placed.position) - reach, XZ(placed.position) + reach};
}

/// The boxes of props' whole models where they stand, each model made once for its extent.
class ModelBoxes {
public:
    Bounds Of(const PlacedProp& placed) {
        const ModelRecipe& model = placed.prop->model;
        auto extent = _extents.find(model.name);
        if (extent == _extents.end()) extent = _extents.emplace(model.name, model.make().Extent()).first;
        return BoxOf(placed, extent->second);
    }

private:
    std::unordered_map<std::string_view, Bounds> _extents;
};

/// Worked out once, by the first band of a ground map that needs it.
class SharedClearance {
public:
    SharedClearance(std::shared_ptr<const Layout> layout, ZoneId zone, bool inWorld)
        : _layout(std::move(layout)), _zone(zone), _inWorld(inWorld) {}

    /// Whether the prop's ring of shade is painted: not under what the world clears, nor under the tall decor
    /// near the edges, which the world puts away while the chef plays next door and which would leave its
    /// ring behind; on the chef's own island its cast shadow or its blob lies there instead.
    bool Shades(std::size_t prop) const {
        std::call_once(_once, [this] {
            const std::size_t count = _layout->Props().size();
            _shaded.assign(count, true);
            if (!_inWorld) return;
            const std::vector<bool> cleared = PropsTheWorldClears(_zone, *_layout),
                                    apart = PropsHiddenOffTheIsland(*_layout);
            for (std::size_t i = 0; i < count; ++i) _shaded[i] = !cleared[i] && !apart[i];
        });
        return _shaded[prop];
    }

private:
    std::shared_ptr<const Layout> _layout;
    ZoneId _zone;
    bool _inWorld;
    mutable std::once_flag _once;
    mutable std::vector<bool> _shaded;
};

/// The rings of shade under the island's props, where the clearance says that they go.
void PaintShades(Painting& painting, const Island& island, const Layout& layout,
                 const std::vector<Meeting>& meetings, const SharedClearance& clearance) {
    // The row of walls or hedges on an edge where the ground meets another goes when that frontier opens,
    // and the ring that it would leave under it would rule a dark line along the seam.
    const auto isOnAMeetingEdge = [&](const PlacedProp& placed) {
        return std::ranges::any_of(meetings, [&](const Meeting& meeting) {
            return Half - Dot(XZ(placed.position), OnSide(meeting.side, 1)) < Settled;
        });
    };
    for (std::size_t i = 0; i < layout.Props().size(); ++i) {
        const PlacedProp& placed = layout.Props()[i];
        if (placed.prop->shade <= 0 || placed.IsBackdrop() || isOnAMeetingEdge(placed)) continue;
        if (clearance.Shades(i)) PaintPropShade(painting, placed, island.ground.shade);
    }
}

/// The ground map is painted in bands of rows, on as many workers at once.
constexpr int GroundBands = 8;

Picture PaintGround(const Island& island, const Layout& layout, const SharedMeetings& meetings,
                    const SharedClearance& clearance, int pixels, int band) {
    const int rows = (pixels + GroundBands - 1) / GroundBands, firstRow = std::min(band * rows, pixels);
    Painting ground(Int2(pixels), Cell, island.ground.color, firstRow, std::min(rows, pixels - firstRow));
    if (island.ground.paint) island.ground.paint(ground, island.terrain);
    PaintMeetings(ground, meetings.Get());
    PathCrossings::Pave(ground, island.zone, island.terrain);
    PaintShades(ground, island, layout, meetings.Get(), clearance);
    PaintGrainShare(ground, island.zone, meetings.Get(), meetings.OwnGrain());
    return Picture(ground);
}

Picture PaintFarGround(const Island& island, int pixels) {
    Painting far(Int2(pixels), FarPaintedArea, island.ground.color);
    if (island.ground.paintFar) island.ground.paintFar(far, island.terrain);
    // The picture's last pixels stretch to the horizon, so they must all be alike.
    constexpr float Fade = 20;
    const Brush plain{island.ground.color, Fade};
    far.Mark(
        FarPaintedArea, [](Vec2 point) { return FarPaintedArea.max.x - Fade - Length(point); }, plain);
    return Picture(far);
}

Picture PaintDetail(const Island& island, int pixels) {
    Painting tile(Int2(pixels), DetailTile, Color::Grey(0.5f));
    (island.ground.paintDetail ? island.ground.paintDetail : PaintMottling)(tile);
    return Picture(tile);
}

Picture Joined(std::vector<Job<Picture>>& bands) {
    Picture whole = bands.front().Take();
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const Picture band = bands[i].Take();
        whole.pixels.insert(whole.pixels.end(), band.pixels.begin(), band.pixels.end());
    }
    return whole;
}

/// Nothing but the device reads the ground's pictures, which are large.
Ref<Texture> TextureOf(std::string name, Picture picture, TextureOptions options = {}) {
    options.deviceOnly = true;
    return Texture::Create(std::move(name), picture.size, std::move(picture.pixels), options);
}

Resolution Pixels() {
    return Graphics::Exists() ? Seen : Unseen;
}

Ref<Material> GroundMaterial(const GroundLook& look, Picture map, Ref<Texture> detail) {
    Ref<Material> material = Material::Lit("Sol", Colors::White, look.smoothness);
    material->rim = 0;
    material->mainTexture = TextureOf("Sol", std::move(map));
    material->detailTexture = std::move(detail);
    material->detailInAlpha = true;
    material->patternSize = DetailTile.Size().x;
    return material;
}

SceneObject& AddSurface(SceneObject& parent, const std::string& name, MeshData mesh, Ref<Material> material) {
    SceneObject& object = parent.CreateChild(name);
    object.Add<MeshRenderer>(Mesh::Create(name, std::move(mesh)), std::move(material)).shadowCasting =
        ShadowCasting::Off;
    return object;
}

MeshData MakeFloor(const Terrain& terrain) {
    return SimplifiedField([&](Vec2 point) { return terrain.WalkingHeight(point); }).ToMesh();
}

struct GroundMeshes {
    MeshData seen;
    MeshData far;
    std::vector<MeshData> liquids;
};

GroundMeshes MakeMeshes(const Terrain& terrain) {
    const Shape surface = SimplifiedField([&](Vec2 point) { return terrain.Height(point); });
    GroundMeshes meshes{WithLevelNormals(surface).MappedFromAbove(Cell).ToMesh()};
    meshes.far = FarGround(terrain).ToMesh();
    for (const Watercourse& water : terrain.waters)
        meshes.liquids.push_back(LiquidSurface(water, terrain).ToMesh());
    return meshes;
}

}  // namespace

std::vector<bool> PropsTheWorldClears(ZoneId zone, const Layout& layout) {
    // How far past its own ground a prop's model may reach: a crown, an awning.
    constexpr float Overhang = 6;
    std::vector<bool> cleared(layout.Props().size());
    std::vector<Side> open;
    std::ranges::copy_if(AllSides, std::back_inserter(open),
                         [&](Side side) { return WorldLayout::Neighbor(zone, side).has_value(); });
    const auto nearAnOpenSide = [&](const PlacedProp& placed) {
        const float reach = placed.Reach() + Overhang;
        const Vec2 point = XZ(placed.position);
        return std::ranges::any_of(open, [&](Side side) {
            const float outward = Dot(point, OnSide(side, 1));
            return outward > Half - BorderDecor::Band - reach ||
                   (outward > CorridorStart - reach &&
                    std::abs(Dot(point, OnSide(side, 0, 1))) < CorridorHalfWidth + reach);
        });
    };
    // What is low along an open side goes when its frontier opens, with the fence or hedge on the edge.
    const auto goesWithTheFence = [&](const Bounds& box, std::string_view name) {
        return BorderDecor::IsLowDecor(box, name) && std::ranges::any_of(open, [&](Side side) {
                   return BorderDecor::InBand(box, Vec3(0), ZoneConformer::SideVector(side), Half);
               });
    };
    ModelBoxes boxes;
    for (std::size_t i = 0; i < cleared.size(); ++i) {
        const PlacedProp& placed = layout.Props()[i];
        const ModelRecipe& model = placed.prop->model;
        const std::string_view name = placed.prop->name.empty() ? model.name : placed.prop->name;
        if (ZoneTidy::Clears(zone, name, placed.position)) {
            cleared[i] = true;
        } else if (!placed.IsBackdrop() && nearAnOpenSide(placed)) {
            // What only touches a corridor's side, within the rounding of its place in the world, stays.
            constexpr Vec3 Touching{0.02f, 0, 0.02f};
            const Bounds box = boxes.Of(placed).Expanded(-Touching);
            cleared[i] = ZoneConformer::ClearsFromCorridor(box, open) || goesWithTheFence(box, name);
        }
    }
    return cleared;
}

std::vector<bool> PropsHiddenOffTheIsland(const Layout& layout) {
    std::vector<bool> hidden(layout.Props().size());
    ModelBoxes boxes;
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const PlacedProp& placed = layout.Props()[i];
        if (placed.prop->shade > 0 && !placed.IsBackdrop())
            hidden[i] = EdgeDecor::IsTallAndNearEdge(boxes.Of(placed));
    }
    return hidden;
}

void PaintPropShade(Painting& ground, const PlacedProp& placed, Color shade) {
    const float spread = placed.prop->shadeSpread * placed.scale;
    const Brush brush{shade.WithAlpha(placed.prop->shade), 1.5f * spread};
    // The brush fades over its softness across the mark's edge, and so it does outside. Inside, the distance
    // is stretched so that the fade takes the rim's width instead.
    const float fade = brush.softness / 2;
    ground.Mark(
        ShadeArea(placed),
        [&](Vec2 point) {
            const float distance = placed.Distance(point);
            return std::max(distance - spread / 2, -fade * (1 + 2 * distance / ShadeRim));
        },
        brush);
}

void PaintMeetings(Painting& ground, ZoneId zone) {
    std::vector<Meeting> meetings = MeetingsOf(zone);
    ReadEdges(meetings, ground);
    PaintMeetings(ground, meetings);
}

float InlandFromMeetings(ZoneId zone, Vec2 point) {
    float inland = 1;
    for (const WorldLink& link : MeetingLinksOf(zone)) {
        const float inwards = Half - Dot(point, OnSide(WorldLayout::SideOf(zone, link), 1));
        if (inwards < MeetingDrift::Farthest)
            inland = std::min(inland, SmoothRamp(Settled, Reach, inwards * MeetingDrift::Bays(point)));
    }
    return inland;
}

GrainOnMeetings GrainOnMeetings::Of(void (*paintDetail)(Painting&)) {
    // Measured as finely as the tile is seen, whatever the device.
    const Grain soft = GrainOf(PaintMottling, Seen.detail), own = GrainOf(paintDetail, Seen.detail);
    if (own.spread <= soft.spread) return {1, own.mean, soft.mean};
    return {soft.spread / own.spread, own.mean, soft.mean};
}

float GrainOnMeetings::Brightening(float strength) const {
    if (share >= 1) return 1;
    const float wanted = Lerp(soft, own, InverseLerp(share, 1, strength));
    return wanted / (1 + strength * (own - 1));
}

Ref<Material> GroundMeetingMaterial() {
    // Wholly over the frontier, where the two grounds' grains change, and nothing beyond this many metres,
    // where each ground has already turned to the blend's colour on its own and a path that crosses shows
    // its own paving. Within the strip's first row the alpha runs straight from the edge's to the row's.
    constexpr float Covered = 0.6f;
    static_assert(Covered <= GroundBlend::AcrossStep);
    // Wholly within this many metres of the line itself, so that the first row of pixels on either side of
    // it, where the two grounds' own edges lie, shows nothing of them through the strip.
    constexpr float Whole = 0.05f;
    const auto alphaAt = [](float fromEdge) {
        return Lerp(GroundBlend::AlphaAt(0), GroundBlend::AlphaAt(GroundBlend::AcrossStep),
                    fromEdge / GroundBlend::AcrossStep);
    };
    const float from = alphaAt(Covered), to = alphaAt(Whole);
    Painting tile(Int2(Pixels().detail), DetailTile, Color::Grey(0.5f));
    PaintMottling(tile);
    Ref<Material> material = Material::Lit("FonduSol", Colors::White, GroundLook{}.smoothness);
    material->blend = Blend::Alpha;
    material->twoSided = true;
    material->rim = 0;
    material->detailTexture = TextureOf("Grain", Picture(tile), {.wrap = Wrap::Repeat, .srgb = false});
    material->patternSize = DetailTile.Size().x;
    material->opacity = 1 / (to - from);
    material->opacityShift = -from / (to - from);
    material->sortingOrder = -1;
    // A path that crosses shows its own paving, which both sides share.
    material->clearings = PathCrossings::Clearings();
    return material;
}

struct GroundWork::Jobs {
    std::vector<Job<Picture>> mapBands;
    Job<Picture> farMap;
    Job<Picture> detail;
    Job<GroundMeshes> meshes;
    Job<MeshData> floor;
};

GroundWork::GroundWork(const std::shared_ptr<const Island>& island,
                       const std::shared_ptr<const Layout>& layout)
    : _island(island) {
    const Resolution pixels = Pixels();
    const auto meetings = std::make_shared<const SharedMeetings>(island, MeetingsOf(island->zone));
    const auto clearance = std::make_shared<const SharedClearance>(layout, island->zone, WorldMode::Active());
    std::vector<Job<Picture>> mapBands;
    mapBands.reserve(GroundBands);
    for (int band = 0; band < GroundBands; ++band)
        mapBands.emplace_back(
            [=] { return PaintGround(*island, *layout, *meetings, *clearance, pixels.ground, band); });
    _jobs = std::make_unique<Jobs>(Jobs{
        std::move(mapBands),
        Job<Picture>([=] { return PaintFarGround(*island, pixels.far); }),
        Job<Picture>([=] { return PaintDetail(*island, pixels.detail); }),
        Job<GroundMeshes>([=] { return MakeMeshes(island->terrain); }),
        Job<MeshData>([=] { return MakeFloor(island->terrain); }),
    });
}

GroundWork::~GroundWork() = default;

Routine GroundWork::Build(SceneObject& parent) {
    for (Job<Picture>& band : _jobs->mapBands) co_await band.Finished();
    co_await _jobs->farMap.Finished();
    co_await _jobs->detail.Finished();
    co_await _jobs->meshes.Finished();
    co_await _jobs->floor.Finished();

    const GroundLook& look = _island->ground;
    GroundMeshes meshes = _jobs->meshes.Take();
    const Ref<Texture> detail =
        TextureOf("Grain", _jobs->detail.Take(), {.wrap = Wrap::Repeat, .srgb = false});
    AddSurface(parent, "Sol", std::move(meshes.seen), GroundMaterial(look, Joined(_jobs->mapBands), detail))
        .Add<MeshCollider>(Mesh::Create("Sol", _jobs->floor.Take()));
    AddSurface(parent, "Terre lointaine", std::move(meshes.far),
               GroundMaterial(look, _jobs->farMap.Take(), detail));
    // For the world, which cuts the far ground away.
    AddSurface(parent, "Sol (falaises)", Cliffs(look.cliff).ToMesh(), Material::Lit("Falaise"));
    for (std::size_t i = 0; i < meshes.liquids.size(); ++i) {
        const Ref<Material> material = LiquidMaterial(_island->terrain.waters[i]);
        AddSurface(parent, material->name, std::move(meshes.liquids[i]), material);
    }
}

}  // namespace pelmora
