/*
 * Frees blocked passages in a zone in two steps: props picked by name and place are deactivated,
 * then solid colliders left without decor are switched off. `Apply` runs both and adds up their
 * counts; `DropOrphanObstacles` can also run alone. The second step files the boxes of the zone's
 * renderers in strips, gathers the colliders under "Obstacles" objects and tests each against the
 * strips. It switches off through `ZoneColliders`, so the result holds when a locked zone opens.
 */
#include "game/world/fitting/zone_tidy.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_pieces.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

constexpr float WidestObstacle = 40;  ///< A wider collider is a boundary, and needs no decor.
// The share of an obstacle's box that must be free of decor for it to go: a 5 m box is tested as 4
// m, so a prop that only grazes its outer half metre does not keep it.
constexpr float CoreShare = 0.8f;

struct Rule {
    ZoneId zone;
    std::string_view namePrefix;
    GroundBounds area;  ///< Zone-local, bounds included.
    std::string_view why;

    // Height is not looked at. In Asie, "A_Bambous01" at (26, 3, -17) matches the first rule, and
    // at (24.9, 3, -17) it does not.
    bool Matches(std::string_view name, Vec3 at) const {
        return name.starts_with(namePrefix) && at.x >= area.minX && at.x <= area.maxX && at.z >= area.minZ &&
               at.z <= area.maxZ;
    }
};

constexpr Rule Rules[] = {
    {ZoneId::Asie,
     "A_Bambous0",
     {25, 28, -18.5f, -15.5f},
     "un massif de bambous bouche le passage entre le mur de l'étang et la limite est : le coin sud-est "
     "était isolé"},
    {ZoneId::Lave,
     "Lv_ArbreCalcine",
     {-30, -14, 20, 30},
     "un fourré de plus de quarante arbres brûlés enferme le coin nord-ouest"},
    {ZoneId::Cimetiere,
     "CimGrille",
     {-20, -17.6f, 9.2f, 11.2f},
     "une grille barre l'entrée sud de la passerelle ouest : la sorcière courge (-18 ; 18) était hors "
     "d'atteinte"},
    {ZoneId::Cimetiere,
     "CimGargouille",
     {-18.6f, -17.2f, 9.2f, 10.4f},
     "une gargouille bouche l'entrée sud de la passerelle ouest"},
    {ZoneId::Foret,
     "F_Arbre2A",
     {-17.4f, -15.4f, 13.4f, 15.4f},
     "avec son voisin au nord, ce grand arbre ferme la poche de l'amanite tue-mouches et des glands "
     "costauds"},
    {ZoneId::Cimetiere,
     "CimGargouille",
     {4.6f, 6.2f, 13.4f, 15},
     "une gargouille bouche l'ouverture de l'enclos nord-est : le chou-fleur cerveau (18 ; 15) était hors "
     "d'atteinte"},
};

/// The boxes of a zone's decor, filed in north-south strips: comparing every obstacle with every prop would
/// take several frames.
class DecorBoxes {
public:
    explicit DecorBoxes(ZoneRoot& root) : _west(root.Origin().x - ZoneConformer::Cell) {
        for (const Handle<Renderer> renderer : root.Object().GetAllInChildren<Renderer>()) {
            // Only particles are left out: a renderer that is switched off still counts as decor.
            if (IsParticles(*renderer)) continue;
            const Bounds box = renderer->WorldBounds();
            for (std::vector<Bounds>& strip : StripsUnder(box)) strip.push_back(box);
        }
    }

    bool Touch(const Bounds& box) {
        return std::ranges::any_of(StripsUnder(box), [&](const std::vector<Bounds>& strip) {
            return std::ranges::any_of(strip, [&](const Bounds& decor) {
                return decor.max.z >= box.min.z && decor.min.z <= box.max.z && decor.Intersects(box);
            });
        });
    }

private:
    static constexpr int StripCount = 64;  ///< Of a metre each. The outer two take all that lies beyond.

    // With the west side at 0, a box from 3.2 to 5.9 lies in strips 3, 4 and 5, and one wholly
    // beyond 64 lies in strip 63. Filing and looking up clamp alike, so two boxes that overlap
    // share at least one strip.
    std::span<std::vector<Bounds>> StripsUnder(const Bounds& box) {
        const auto at = [this](float x) {
            return static_cast<std::size_t>(Clamp(x - _west, 0, StripCount - 1));
        };
        return std::span(_strips).subspan(at(box.min.x), at(box.max.x) - at(box.min.x) + 1);
    }

    float _west;
    std::array<std::vector<Bounds>, StripCount> _strips;
};

/// Each once, even where one group holds another.
void CollectObstacles(const SceneObject& object, std::vector<Handle<Collider>>& found) {
    // An object switched off takes its whole branch out of the search.
    if (!object.IsActiveSelf() || object.IsDestroyed()) return;
    if (object.Name() == "Obstacles") {
        std::ranges::copy(object.GetAllInChildren<Collider>(), std::back_inserter(found));
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectObstacles(object.Child(i), found);
}

}  // namespace

bool ZoneTidy::Clears(ZoneId zone, std::string_view name, Vec3 at) {
    return std::ranges::any_of(Rules,
                               [&](const Rule& rule) { return rule.zone == zone && rule.Matches(name, at); });
}

int ZoneTidy::Apply(ZoneRoot& root) {
    int removed = 0;
    const Vec3 origin = root.Origin();
    for (const Rule& rule : Rules) {
        if (rule.zone != root.zone) continue;
        for (const Handle<SceneObject> object : root.Object().Subtree(Inactive::Skip)) {
            // Clearing an object makes its children inactive, so they are not counted on top of
            // it, nor is a prop that an earlier rule has cleared.
            if (!object->IsActive() || !rule.Matches(object->Name(), object->Position() - origin)) continue;
            object->SetActive(false);
            ++removed;
        }
    }
    // Comes after the rules, since an obstacle is judged by the decor that is left.
    return removed + DropOrphanObstacles(root);
}

int ZoneTidy::DropOrphanObstacles(ZoneRoot& root) {
    std::vector<Handle<Collider>> obstacles;
    CollectObstacles(root.Object(), obstacles);
    if (obstacles.empty()) return 0;

    DecorBoxes decor(root);
    ZoneColliders colliders(root);
    int dropped = 0;
    for (const Handle<Collider> obstacle : obstacles) {
        // Triggers block nobody. A collider that is off only because the zone is locked still has
        // to be judged.
        if (obstacle->isTrigger || !colliders.CountsAsOn(*obstacle)) continue;
        const Bounds box = obstacle->WorldBounds();
        const Bounds core = Bounds::Around(box.Center(), box.Size() * CoreShare);
        if (GroundSize(box) > WidestObstacle || decor.Touch(core)) continue;
        colliders.Drop(*obstacle);
        ++dropped;
    }
    return dropped;
}

}  // namespace pelmora
