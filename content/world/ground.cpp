#include "content/world/ground.h"

#include "content/kit/painting.h"
#include "content/kit/shapes.h"
#include "content/world/island.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/runtime/job.h"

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

/// The ground map is painted in bands of rows, on as many workers at once.
constexpr int GroundBands = 8;

Picture PaintGround(const Island& island, const Layout& layout, int pixels, int band) {
    const int rows = (pixels + GroundBands - 1) / GroundBands, firstRow = std::min(band * rows, pixels);
    Painting ground(Int2(pixels), Cell, island.ground.color, firstRow, std::min(rows, pixels - firstRow));
    if (island.ground.paint) island.ground.paint(ground, island.terrain);
    for (const PlacedProp& placed : layout.Props()) {
        if (placed.prop->shade <= 0 || placed.IsBackdrop()) continue;
        const float spread = placed.prop->shadeSpread * placed.scale, reach = placed.Reach() + spread;
        ground.Mark({XZ(placed.position) - reach, XZ(placed.position) + reach},
                    [&](Vec2 point) { return placed.Distance(point) - spread / 2; },
                    {island.ground.shade.WithAlpha(placed.prop->shade), 1.5f * spread});
    }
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
    if (island.ground.paintDetail) {
        island.ground.paintDetail(tile);
    } else {
        tile.Speckle(260, 0.22f, {Color::Grey(0.44f, 0.3f), 0.15f}, 1)
            .Speckle(260, 0.18f, {Color::Grey(0.56f, 0.3f), 0.12f}, 2)
            .Speckle(700, 0.04f, {Color::Grey(0.4f, 0.5f)}, 3)
            .Speckle(700, 0.035f, {Color::Grey(0.6f, 0.5f)}, 4);
    }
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

Ref<Texture> TextureOf(std::string name, Picture picture, TextureOptions options = {}) {
    return Texture::Create(std::move(name), picture.size, std::move(picture.pixels), options);
}

Ref<Material> GroundMaterial(const GroundLook& look, Picture map, Ref<Texture> detail) {
    Ref<Material> material = Material::Lit("Sol", Colors::White, look.smoothness);
    material->rim = 0;
    material->mainTexture = TextureOf("Sol", std::move(map));
    material->detailTexture = std::move(detail);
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
    const Resolution pixels = Graphics::Exists() ? Seen : Unseen;
    std::vector<Job<Picture>> mapBands;
    mapBands.reserve(GroundBands);
    for (int band = 0; band < GroundBands; ++band)
        mapBands.emplace_back([=] { return PaintGround(*island, *layout, pixels.ground, band); });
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
