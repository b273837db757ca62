#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pelmora {

/// The title of the zone scene that runs alone: that of the last claim, while its owner lives.
namespace MapInfo {

inline constexpr std::string_view DefaultTitle = "Le Potager";
inline constexpr std::string_view DefaultSubtitle = "Potager  ·  Zone 1";

const std::string& Title();
const std::string& Subtitle();

/// The fallbacks serve for a scene that is not in the table of zone scenes.
void Claim(const Component& owner, std::string_view sceneName, std::string_view fallbackTitle = DefaultTitle,
           std::string_view fallbackSubtitle = DefaultSubtitle);
void Release(const Component& owner);

}  // namespace MapInfo

namespace ZoneInfo = MapInfo;

/// Claims the title for its scene for as long as it lives.
class MapIdentity : public Component {
public:
    static constexpr int ExecutionOrder = -300;
    static auto Authored() { return std::tuple{&MapIdentity::title, &MapIdentity::subtitle}; }

    std::string title{MapInfo::DefaultTitle};
    std::string subtitle{MapInfo::DefaultSubtitle};

protected:
    void OnCreate() override;
    void OnDestroy() override { MapInfo::Release(*this); }
};

using ZoneIdentity = MapIdentity;

}  // namespace pelmora
