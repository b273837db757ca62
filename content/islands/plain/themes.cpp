/*
 * Holds the look and contents of each plain island as data and finds them by zone. A theme refers
 * to props and functions by pointer, and the layout, painting and spawning code reads it through
 * ThemeOf.
 */
#include <map>

#include "content/islands/plain/atmospheres.h"
#include "content/islands/plain/plain_island.h"
#include "content/islands/plain/props.h"
#include "content/islands/potager/plants.h"
#include "game/world/fitting/zone_contract.h"

namespace pelmora::Plain {
namespace {

using enum RespawnKey;

template <class Contract>
ZoneContract& AddContract(SceneObject& object) {
    return object.Add<Contract>();
}

Theme Bonbons() {
    // Positional, in the order in which Palette declares its fields. The stream below changes only
    // its colours, so its liquid stays water and can be waded through.
    return {.palette = {0xE49CCC, 0xD080C0, 0xECB4D8, 0x883870, 0xF0D8A8, 0xFFF8F0, 0xF04878},
            .stream = {.shallow = Color::Hex(0xA86838), .deep = Color::Hex(0x603018)},
            .bridge = &RedBridge,
            .hedge = {&WaferWall},
            .tall = {&Lollipop, &CandyFloss},
            .low = {&Gumdrops},
            .small = {&Sweets},
            .keys = {BonbonsElite, BonbonsMini, BonbonsBoss},
            .keptClear = {{-24.31f, 13.18f},
                          {22.79f, -24.65f},
                          {22.89f, 21.48f},
                          {11, 4},
                          {20, 24},
                          {-20, 24},
                          {25, 16},
                          {-25, 16},
                          {16, -25},
                          {-16, -25}},
            .building = &GingerbreadHouse,
            .addAtmosphere = AddSugar};
}

}  // namespace

const Theme& ThemeOf(ZoneId zone) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::map<ZoneId, Theme> Themes{
        {ZoneId::Bonbons, Bonbons()},

    };
    return Themes.at(zone);
}

}  // namespace pelmora::Plain
