/*
 * Dresses the chef in a small scene, photographs him step by step and writes the pictures as one
 * sheet. A scratch engine runs the scene and its animation, a studio takes each portrait, and the
 * cells pile up in the order they are shot. That order matters: gear stays on from one step to the
 * next, so the motions show the last outfit, and the extras come at the end because their arms,
 * variants and skin are not taken off again.
 */
#include "tools/viewer/chef_pictures.h"

#include <fmt/core.h>

#include "content/chef/chef.h"
#include "content/items/items.h"
#include "core/economy/skin_catalog.h"
#include "core/items/piece_catalog.h"
#include "engine/animation/animator.h"
#include "engine/image/png.h"
#include "engine/scene/scene.h"
#include "game/play/outfit/chef_skin.h"
#include "game/play/session/game_session.h"
#include "tools/studio/scratch_engine.h"
#include "tools/studio/studio.h"
#include "tools/viewer/sheet.h"

namespace pelmora {
namespace {

// Also the number of outfits and of pictures per motion, so that each of these series fills
// exactly one row.
constexpr int Columns = 6;
constexpr Int2 CellSize{320, 320};

/// Each is put on over the one before.
constexpr std::array<const char*, 2> Outfits[Columns] = {
    {"couteau_cuisine"},
    {"fouet", "tablier"},
    {"rouleau", "toque"},
    {"couteau_chef", "planche_plastron"},
    {"attendrisseur", "casque_marmite"},
    {"hachoir", "veste_chef"},
};

struct Motion {
    const char* name;
    const char* trigger;
    float speed;
    float secondsPerCell;
};

constexpr Motion Motions[] = {
    {"run", "Respawn", 1, 0.07f}, {"attack", "Attack", 0, 0.08f}, {"death", "Die", 0, 0.16f}};

Routine BuildFittingRoom(Scene& scene) {
    AddSession(scene.Create("Session"));
    BuildChefModel(scene.Create("Chef"));
    co_return;
}

class FittingRoom {
public:
    explicit FittingRoom(const ViewerOptions& options) : _shot{.size = options.size.value_or(CellSize)} {
        // `_shot` already holds the defaults of StudioShot, which stay where no option was given.
        _shot.turn = options.turn.value_or(_shot.turn);
        _shot.pitch = options.pitch.value_or(_shot.pitch);
        _engine.Start({.scenes = {{"Zone1", BuildFittingRoom}}});
        // One frame is run before the studio is set up and the chef is looked up by name, as both
        // need the scene in place.
        _engine.Play(0);
        _studio.emplace(options.floor);
        _chef = Scenes::FindObject("Chef");
    }

    void ShowOutfits() {
        for (const auto& outfit : Outfits) {
            for (const char* id : outfit) {
                // An outfit of one piece leaves its second entry null.
                if (id) Wear(id);
            }
            Shoot(fmt::format("{} {}", outfit[0], outfit[1] ? outfit[1] : ""));
        }
    }

    void ShowExtras() {
        GameSession& session = *GameSession::Instance();
        Wear("toque_doree");
        Shoot("toque_doree");
        session.Equipment().SetSecondWeaponUnlocked(true);
        session.Equipment().EquipOffHand("couteau_chef");
        Shoot("second weapon");
        session.Upgrades().Add(std::numeric_limits<std::int64_t>::max() / 2);
        for (int arms = 1; arms <= Equipment::MaxExtraArms; ++arms) {
            BuyUntil(session.Upgrades(), arms);
            Shoot(fmt::format("{} extra arms", arms));
        }
        for (const PieceVariant& variant : PieceCatalog::VariantsOf(ZoneId::Glace)) Wear(variant.Id);
        Shoot("variants");
        ChefSkin::Apply(*_chef, SkinCatalog::All().front().Id);
        Shoot("skin");
    }

    void Show(const Motion& motion) {
        Animator& animator = *_chef->GetInChildren<Animator>();
        animator.SetFloat("Speed", motion.speed);
        // A second to settle in the new speed, before the trigger starts the motion. The attack is
        // then caught at about 0.08, 0.16 and so on up to 0.48 seconds.
        _engine.Play(1);
        animator.SetTrigger(motion.trigger);
        for (int cell = 0; cell < Columns; ++cell) {
            _engine.Play(motion.secondsPerCell);
            Shoot(motion.name);
        }
        // Brings the chef back up after his death, so that what follows does not start from the
        // fallen pose.
        animator.SetTrigger("Respawn");
        _engine.Play(0);
    }

    Bitmap Sheet() const { return ComposeSheet(_cells, Columns); }

private:
    static void Wear(const std::string& id) {
        Equipment& equipment = GameSession::Instance()->Equipment();
        equipment.Grant(id, 1);
        equipment.Equip(id);
    }

    static void BuyUntil(Upgrades& upgrades, int extraArms) {
        // Sweeps the tree again as long as something was bought, since one purchase may open a
        // node that was refused earlier. The count is checked before each purchase, so a sweep
        // stops buying once the arms are reached. The loop also ends if nothing more can be
        // bought.
        for (bool bought = true; bought;) {
            bought = false;
            for (const UpgradeNode& node : UpgradeTree::Nodes()) {
                if (upgrades.ExtraArms() < extraArms) bought |= upgrades.Buy(node.Id);
            }
        }
    }

    void Shoot(std::string label) { _cells.push_back({_studio->Portrait(*_chef, _shot), std::move(label)}); }

    ScratchEngine _engine;
    std::optional<Studio> _studio;
    StudioShot _shot;
    Handle<SceneObject> _chef;
    std::vector<SheetCell> _cells;
};

}  // namespace

void WriteChefSheet(const ViewerOptions& options) {
    FittingRoom room(options);
    room.ShowOutfits();
    for (const Motion& motion : Motions) room.Show(motion);
    room.ShowExtras();
    Png::Write(room.Sheet(), options.output).Take();
}

}  // namespace pelmora
