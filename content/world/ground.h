#pragma once

#include <memory>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/maths/color.h"
#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

class Layout;
class Material;
class Painting;
class SceneObject;
struct Island;
struct PlacedProp;

/// For the sheet that an open frontier lays over the edge where two grounds meet: lit as they are, with
/// a grain of its own, it covers the edge wholly and fades out within a stride.
Ref<Material> GroundMeetingMaterial();

/// Turns a ground's own colours towards each neighbour that the zone's island touches, so that on the shared
/// edge both grounds have the colour between them, which the frontier's blend is laid in. The island's ground
/// does it after its own painting; what lies along each edge is read from `ground`, which is whole.
void PaintMeetings(Painting& ground, ZoneId zone);

/// From 0 on the edges where the zone's island meets a neighbour to 1 inland, in the ragged bays of the drift
/// towards the neighbours' colours: wholly 0 within a few metres of such an edge, and 1 a dozen metres in.
float InlandFromMeetings(ZoneId zone, Vec2 point);

/// The soft grain of every ground that has none of its own, on a tile of 4 metres.
void PaintMottling(Painting& tile);

/// How a ground with a grain of its own, coarser than the mottling, lays it on along the edges where its
/// island meets a neighbour: as strongly as the mottling of every other ground, so that both grains are alike
/// on the line, and with its colours brightened or darkened there so that they keep the neighbours' mean as
/// seen.
struct GrainOnMeetings {
    float share = 1;  ///< How strongly, on those edges; 1 for a grain no stronger than the mottling.
    float own = 1;    ///< What the ground's own grain multiplies its colours by, on the average.
    float soft = 1;   ///< And the mottling.

    static GrainOnMeetings Of(void (*paintDetail)(Painting&));

    /// What the ground's colours are multiplied by where the grain is laid on that strongly, from `share` on
    /// the edges to 1 inland.
    float Brightening(float strength) const;
};

/// How far inside a prop's edge the ring painted under it fades out. Beyond that its ground is as bare as
/// round it: where the prop stands, it covers that ground, and a prop that fades while it hides the chef, or
/// that the world puts away, leaves no dark shape of itself behind.
inline constexpr float ShadeRim = 0.6f;

/// The soft ring under a prop, deepest on its edge, that reaches its `shadeSpread` beyond it.
void PaintPropShade(Painting& ground, const PlacedProp& placed, Color shade);

/// Which of the layout's props the world puts away for good: as it fits the island into its cell, those that
/// a rule clears from a passage and those in an open side's corridor, and as a frontier opens, the low decor
/// along that side. The ground under them is painted bare. The props near an open side have their models made
/// once more, for their boxes.
std::vector<bool> PropsTheWorldClears(ZoneId zone, const Layout& layout);

/// Which of the layout's props the world hides while the chef plays on another island: the tall decor near
/// the island's edges, which would stand between the camera and him. The world paints no ring of shade under
/// them.
std::vector<bool> PropsHiddenOffTheIsland(const Layout& layout);

/// An island's ground, its waters and the land around it. Their meshes and paintings are
/// generated side by side in the background, from the moment this is made.
class GroundWork {
public:
    GroundWork(const std::shared_ptr<const Island>& island, const std::shared_ptr<const Layout>& layout);
    ~GroundWork();

    /// Waits for them, and makes them children of `parent`. Call it once.
    Routine Build(SceneObject& parent);

private:
    struct Jobs;

    std::shared_ptr<const Island> _island;
    std::unique_ptr<Jobs> _jobs;
};

}  // namespace pelmora
