/*
 * Finds model recipes by name or prefix, builds them one at a time in a small studio, and writes
 * their portraits as a PNG. The turntable and the sheet collect labelled cells and compose them
 * into one image, while the icon is a single portrait with its alpha kept. All three go through
 * Sitting, which owns the engine, the studio and the current model, and through Describe, which
 * prints the figures.
 */
#include "tools/viewer/model_pictures.h"

#include <fmt/core.h>

#include "content/kit/models.h"
#include "content/model_catalog.h"
#include "engine/image/png.h"
#include "engine/render/mesh_renderer.h"
#include "tools/studio/scratch_engine.h"
#include "tools/studio/studio.h"
#include "tools/viewer/sheet.h"

namespace pelmora {

namespace {

struct TurntableStop {
    const char* label;
    float turn;
    float pitch;
};

constexpr TurntableStop Turntable[] = {
    {"front", 0, 12}, {"three quarters", 35, 22}, {"side", 90, 12}, {"back", 200, 22}, {"play angle", 20, 58},
};
constexpr int TurntableColumns = 3;
constexpr Int2 TurntableCell{480, 480};
constexpr int SheetWidth = 1800;
constexpr int SmallestCell = 160;
constexpr Int2 IconSize{256, 256};
constexpr float IconFill = 0.94f;

// No prefixes means every model. Otherwise the result follows the order of the prefixes, and a
// model that matches two of them appears twice.
std::vector<ModelRecipe> ModelsStartingWith(std::span<const std::string> prefixes) {
    std::vector<ModelRecipe> all = AllModels();
    if (prefixes.empty()) return all;
    std::vector<ModelRecipe> found;
    for (const std::string& prefix : prefixes) {
        const std::size_t before = found.size();
        std::ranges::copy_if(all, std::back_inserter(found),
                             [&](const ModelRecipe& recipe) { return recipe.name.starts_with(prefix); });
        // The size is compared for each prefix, so one mistyped prefix fails the command even when
        // the others found models.
        if (found.size() == before) throw std::runtime_error("no model's name starts with " + prefix);
    }
    return found;
}

ModelRecipe ModelNamed(const std::string& name) {
    for (const ModelRecipe& recipe : AllModels()) {
        if (recipe.name == name) return recipe;
    }
    throw std::runtime_error("no model is named " + name + "; try list");
}

/// Prints what a model costs and measures, and gives the short form of it.
std::string Describe(const SceneObject& model) {
    std::size_t triangles = 0;
    std::size_t draws = 0;
    // A renderer counts one draw for each of its materials, so a mesh with three materials adds 3
    // draws but its triangles only once.
    for (const Handle<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        triangles += renderer->GetMesh()->TriangleCount();
        draws += renderer->materials.size();
    }
    const Vec3 size = Bounds::Of(VisiblePoints(model)).Size();
    fmt::print("{}: {} triangles, {} draws, {:.2f} x {:.2f} x {:.2f} m\n", model.Name(), triangles, draws,
               size.x, size.y, size.z);
    return fmt::format("{} · {} · {:.1f} m", model.Name(), triangles, size.y);
}

/// A studio that holds one model at a time.
class Sitting {
public:
    explicit Sitting(std::optional<Color> floor) : studio(floor) {}

    // Destroys the previous model before building the next, so that two never stand in the studio
    // together. The reference returned is good only until the next call: take the picture first.
    SceneObject& Show(const ModelRecipe& recipe) {
        if (_model) _model->DestroyNow();
        _model = SceneObject::Create(std::string(recipe.name));
        Models::Build(recipe, *_model);
        return *_model;
    }

    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // studio and outlasts both the studio and the model handle.
    ScratchEngine engine;
    Studio studio;

private:
    Handle<SceneObject> _model;
};

// Turn and pitch that were not given keep StudioShot's own defaults; the size falls back to the
// caller's.
StudioShot ShotFor(const ViewerOptions& options, Int2 defaultSize) {
    StudioShot shot{.size = options.size.value_or(defaultSize)};
    shot.turn = options.turn.value_or(shot.turn);
    shot.pitch = options.pitch.value_or(shot.pitch);
    return shot;
}

}  // namespace

void ListModels(const ViewerOptions& options) {
    for (const ModelRecipe& recipe : ModelsStartingWith(options.names)) fmt::print("{}\n", recipe.name);
}

void WriteTurntable(const ViewerOptions& options) {
    const ModelRecipe recipe = ModelNamed(options.names.front());
    const Int2 size = options.size.value_or(TurntableCell);
    Sitting sitting(options.floor);
    SceneObject& model = sitting.Show(recipe);
    const std::string description = Describe(model);

    std::vector<SheetCell> cells;
    // These five stops set their own turn and pitch, so -turn and -pitch have no effect here. With
    // the view in play added below, the six cells fill two rows of three.
    for (const auto& [label, turn, pitch] : Turntable)
        cells.push_back(
            {sitting.studio.Portrait(model, {.turn = turn, .pitch = pitch, .size = size}), label});
    cells.push_back({sitting.studio.AsInPlay(model, size), "size in play: " + description});
    Png::Write(ComposeSheet(cells, TurntableColumns), options.output).Take();
}

void WriteModelSheet(const ViewerOptions& options) {
    const std::vector<ModelRecipe> recipes = ModelsStartingWith(options.names);
    // Keeps the sheet about as wide as it is high in cells: 10 models give a root of 3.16, hence 4
    // columns.
    const int columns = static_cast<int>(std::ceil(std::sqrt(recipes.size())));
    // The cell shrinks as columns are added, within limits: 4 columns give 1800 / 4 = 450 pixels,
    // 3 would give 600 but stop at 480, and 12 would give 150 but stay at 160, which makes the
    // sheet wider than 1800.
    const StudioShot shot =
        ShotFor(options, Int2(std::clamp(SheetWidth / columns, SmallestCell, TurntableCell.x)));
    Sitting sitting(options.floor);
    Models::Request(recipes);

    std::vector<SheetCell> cells;
    for (const ModelRecipe& recipe : recipes) {
        SceneObject& model = sitting.Show(recipe);
        std::string description = Describe(model);
        cells.push_back({sitting.studio.Portrait(model, shot), std::move(description)});
    }
    Png::Write(ComposeSheet(cells, columns), options.output).Take();
}

void WriteIcon(const ViewerOptions& options) {
    const ModelRecipe recipe = ModelNamed(options.names.front());
    StudioShot shot = ShotFor(options, IconSize);
    shot.fill = IconFill;
    // No floor is laid, and the Rgba channels below keep the transparency round the model.
    Sitting sitting(std::nullopt);
    SceneObject& model = sitting.Show(recipe);
    // Called for the line it prints; an icon has no label.
    Describe(model);
    Png::Write(sitting.studio.Portrait(model, shot), options.output, Png::Channels::Rgba).Take();
}

}  // namespace pelmora
