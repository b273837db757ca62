/*
 * Lays a vertex-coloured sheet over the seam between two zones, full on the frontier and fading to
 * nothing at its far edges. FlatStrip first makes both halves at height 0; Build then raises each
 * vertex to just above what GroundHeight finds by raycast, waiting a frame after every 48 rays,
 * and creates the object only once all the heights are known. The ground colliders must therefore
 * be in place before Build starts.
 */
#include "game/world/decor/ground_blend.h"

#include <array>

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_pieces.h"

namespace pelmora {

namespace {

using namespace GroundBlend;

constexpr float RayHeight = 60;
constexpr std::size_t MostHits = 24;
constexpr std::size_t RaysPerFrame = 48;

// A collider of this build is ground whatever its name.
constexpr float NarrowestGround = 30;
constexpr float TallestGround = 14;

// Of vertices, in each half of a strip.
constexpr auto Columns = static_cast<std::uint32_t>(2 * ZoneConformer::Cell / AlongStep) + 1;
// 24 / 2 gives 12 gaps, and one more vertex closes the last: 13 rows.
constexpr auto Rows = static_cast<std::uint32_t>(Width / AcrossStep) + 1;

bool IsGround(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const auto isDeck = [](const SceneObject* deck) {
        return deck && deck->Name().starts_with("Passerelle");
    };
    // A deck's collider may sit on a direct child of the Passerelle object, so the parent's name
    // counts too.
    if (object.Name().starts_with("Sol") || isDeck(&object) || isDeck(object.Parent())) return true;
    const Bounds box = collider.WorldBounds();
    return GroundSize(box) >= NarrowestGround && box.Size().y <= TallestGround;
}

/// Adds the sheet that reaches from the frontier into one zone, lying at height 0.
void AddHalf(MeshData& strip, Vec3 border, Vec3 along, Vec3 inwards, Color color) {
    // The second half is appended to the same arrays, so its indices start after the first half's
    // vertices.
    const auto first = static_cast<std::uint32_t>(strip.positions.size());
    std::vector<std::uint32_t>& triangles = strip.submeshes.front();
    for (std::uint32_t column = 0; column < Columns; ++column) {
        for (std::uint32_t row = 0; row < Rows; ++row) {
            const float across = row * AcrossStep;
            strip.positions.push_back(border + along * (column * AlongStep - ZoneConformer::Cell) +
                                      inwards * across);
            strip.colors.push_back(color.WithAlpha(AlphaAt(across)));
            if (column + 1 == Columns || row + 1 == Rows) continue;
            // Vertices lie column by column. With first at 0, column 1 and row 2 give i = 15 and j
            // = 28, its neighbour in the next column, hence the triangles 15, 28, 16 and 16, 28,
            // 29.
            const std::uint32_t i = first + column * Rows + row;
            const std::uint32_t j = i + Rows;
            triangles.insert(triangles.end(), {i, j, i + 1, i + 1, j, j + 1});
        }
    }
}

MeshData FlatStrip(ZoneId zone, Side side, Color color) {
    const GroundPoint origin = WorldLayout::Origin(zone);
    const Vec3 outward = ZoneConformer::SideVector(side);
    const Vec3 border = Vec3(origin.x, 0, origin.z) + outward * ZoneConformer::Cell;
    MeshData strip;
    // AddHalf writes to the front submesh, so one must exist first.
    strip.submeshes.emplace_back();
    for (const Vec3 inwards : {-outward, outward})
        AddHalf(strip, border, ZoneConformer::AlongSide(side), inwards, color.Linear());
    return strip;
}

}  // namespace

Routine GroundBlend::Build(Handle<SceneObject> parent, ZoneId a, ZoneId b, Side sideOfA, Color groundA,
                           Color groundB, Ref<Material> material, std::function<void(SceneObject&)> done) {
    const Color mid = Mid(groundA, groundB);
    MeshData data = FlatStrip(a, sideOfA, mid);
    std::size_t rays = 0;
    for (Vec3& position : data.positions) {
        position.y = GroundHeight(position.x, position.z) + Lift;
        if (++rays % RaysPerFrame == 0) co_await NextFrame();
    }
    // The heights went into local data, so the parent matters only now; it may have gone during
    // the waits.
    if (!parent) co_return;

    SceneObject& strip = parent->CreateChild(fmt::format("FonduSol {}-{}", NameOf(a), NameOf(b)));
    auto& renderer = strip.Add<MeshRenderer>(
        Mesh::Create(fmt::format("FonduSol_{}_{}", NameOf(a), NameOf(b)), std::move(data)), material);
    renderer.shadowCasting = ShadowCasting::Off;
    renderer.receivesShadows = false;
    auto& info = strip.Add<GroundBlendInfo>();
    info.a = a;
    info.b = b;
    info.groundA = groundA;
    info.groundB = groundB;
    info.mid = mid;
    done(strip);
}

Color GroundBlend::Mid(Color a, Color b) {
    return (a + b) * 0.5f;
}

float GroundBlend::AlphaAt(float fromBorder) {
    // At 12 from the border the argument is 1 - 12 / 24 = 0.5. The strip's rows end at Width, so
    // for them it stays between 0 and 1.
    return SmoothStep(1 - std::abs(fromBorder) / Width);
}

float GroundBlend::GroundHeight(float x, float z) {
    std::array<RayHit, MostHits> hits;
    std::optional<float> highest;
    // The ray covers heights from 60 down to -60.
    for (const RayHit& hit : Physics::RaycastAll({x, RayHeight, z}, Axis::Down, 2 * RayHeight, hits)) {
        // An empty optional compares less than any value, so the first ground hit is taken even
        // when it lies below 0.
        if (highest < hit.point.y && IsGround(*hit.collider)) highest = hit.point.y;
    }
    return highest.value_or(0);
}

}  // namespace pelmora
