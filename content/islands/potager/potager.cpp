#include "content/islands/potager/potager.h"

#include "content/islands/potager/plants.h"
#include "content/kit/painting.h"

namespace pelmora {
namespace {

using namespace Potager;

constexpr Color Lawn = Color::Hex(0x7CBC44);

Terrain Land() {
    return {
        .paths = {{{{0, -34},
                    {0.3f, -27},
                    {0, -20},
                    {-0.9f, -13},
                    {0.7f, -6},
                    {0, 0},
                    {0.3f, 6},
                    {0.3f, 12},
                    {0, 21},
                    {0, 34}},
                   2.8f},
                  {{{-34, 0},
                    {-26, 0.3f},
                    {-17, -1},
                    {-8, 0.8f},
                    {0, 0},
                    {8, -0.9f},
                    {17, 0.9f},
                    {26, -0.2f},
                    {34, 0}},
                   2.4f}},
        .waters = {{.track = {{{-26, 10.5f},
                               {-19, 9},
                               {-12, 10.6f},
                               {-5, 8.8f},
                               {0.3f, 8.6f},
                               {6, 8.4f},
                               {13, 10.2f},
                               {20, 9.2f},
                               {26, 10.5f}},
                              {4.2f, 2.6f, 2.8f, 3, 3, 2.6f, 4.2f}}},
                   {.track = {{{19.8f, -21.8f}, {22.6f, -21.2f}}, {6, 7}}, .flow = {0.08f, 0.04f}}},
        .crossings = {{{-1.6f, 5.5f}, {2.2f, 11.7f}}},
    };
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    ground.Clouds(Color::Hex(0x58A63E, 0.8f), 9, 0.4f, 1).Clouds(Color::Hex(0xA4D04C, 0.7f), 5, 0.35f, 2);
    PaintShores(ground, terrain, Color::Hex(0xE0C88C), Color::Hex(0xA88C5C));
    PaintPaths(
        ground, terrain,
        {Color::Hex(0xB4CC54, 0.7f), Color::Hex(0xB08C50), Color::Hex(0xDDB878), Color::Hex(0xEBCD92, 0.8f)});
}

void Lay(Layout& layout) {
    layout.Hedge({.props = {&HedgeRow}, .spacing = 2.4f, .jitter = 0.3f});
    layout.Scatter({.props = {&AppleTree, &PearTree, &CherryTree}, .count = 30, .gap = 3});
    layout.Scatter({.props = {&Bush, &BerryBush, &Boulder}, .count = 30, .gap = 1});
    layout.Scatter(
        {.props = {&Reeds, &Pebbles}, .count = 40, .where = layout.BesideWater(0.2f, 0.7f), .clump = 3});
    layout.Scatter(
        {.props = {&Tuft, &Tuft, &Daisies}, .count = 120, .where = layout.BesidePaths(0.2f, 1), .clump = 4});
    layout.Scatter({.props = {&FarTree, &Poplar},
                    .count = 200,
                    .area = {Vec2(-70), Vec2(70)},
                    .where = [](Vec2 point) { return !IslandGrid::Cell.Contains(point); },
                    .scale = {1, 1.7f}});
}

}  // namespace

Island PotagerIsland() {
    return {
        .zone = ZoneId::Potager,
        .terrain = Land(),
        .ground = {.color = Lawn, .shade = Color::Hex(0x1E5030), .paint = PaintGround},
        .clearings = {{{0.3f, -4}, 8.5f},
                      {{3.2f, -5.5f}, 8.5f},
                      {{0, -24}, 5},
                      {{12, -24}},
                      {{6, -19}},
                      {{-4, -11.5f}, 4},
                      {{-18, -20}, 3},
                      {{-17, 25}},
                      {{25, -16}},
                      {{16, -25}},
                      {{-25, 16}},
                      {{-22.99f, 5.6f}},
                      {{-12.9f, -18.73f}},
                      {{-22.37f, 21.12f}}},
        .lay = Lay,
        .transitionProps = {&Tuft, &Daisies, &Pebbles},
        .spawners = {{"Tomato", {-4, -9}, 3, 2.5f},
                     {"Tomato", {-12, -4}, 3, 2.5f},
                     {"Carrot", {6, -3}, 3, 2.5f},
                     {"Carrot", {-8, 4}, 3, 2},
                     {"Cabbage", {9, -13}, 3, 2},
                     {"Cabbage", {12, 4}, 3, 2},
                     {"Eggplant", {18, -5}, 3, 2.5f},
                     {"Eggplant", {-11, 15}, 3, 2},
                     {"BellPepper", {13, 15}, 1, 1.5f, RespawnKey::Elite},
                     {"KnifeKeeper", {-25, -5}, 1, 1.5f, RespawnKey::MiniKnife},
                     {"ToqueKeeper", {26, -8}, 1, 1.5f, RespawnKey::MiniToque},
                     {"ApronKeeper", {19, 25}, 1, 1.5f, RespawnKey::MiniApron},
                     {"GiantPumpkin", {0, 21}, 1, 1, RespawnKey::Boss}},
    };
}

}  // namespace pelmora
