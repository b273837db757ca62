#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

class Component;
class Scene;

/// Whether the game runs as the single world or as one zone alone, and the game's command line.
namespace WorldMode {

inline constexpr std::string_view SceneName = "World";

/// Both match the switch's name in any letter case.
bool HasArg(std::string_view name);
std::optional<std::string> ArgValue(std::string_view name);

bool Requested();

/// Start-up hook: starts with the world's scene when it is requested.
void Boot();

/// True while a world manager exists.
bool Active();

/// For the world manager. `isSecondaryScene` picks out the zone scenes that it loads after the host.
void Activate(std::function<bool(const Scene&)> isSecondaryScene);
void Deactivate();

/// Whether the component is a later zone's copy of a long-lived object, which must switch itself off.
bool IsDuplicate(const Component& component);

}  // namespace WorldMode

}  // namespace pelmora
