#pragma once

#include <string_view>

namespace pelmora {

/// How much work a frame may take. A change shows from the next frame.
struct RenderQuality {
    float renderScale = 1;      ///< Of the 3D view on the screen; the interface is always at full size.
    float shadowDistance = 45;  ///< Metres from the camera; 0 turns shadows off.
    int shadowCascades = 2;     ///< 1 to 4.
    int samples = 4;            ///< Multisampling; 1 is off. A software rasteriser goes without, on screen.
    int pointLightsPerObject = 8;
    bool highDynamicRange = true;
    int textureMipLimit = 0;  ///< 1 draws the world's textures at half their size.

    int vSyncCount = 1;        ///< Refreshes of the display for each frame; 0 does not wait for it.
    int targetFrameRate = -1;  ///< Frames a second; 0 or less sets no limit.
};

RenderQuality& Quality();

/// Numbers that the game sets by name for every shader.
namespace ShaderGlobals {

/// Above 0.5, surfaces take cheaper shadows and plainer water.
inline constexpr std::string_view LowQuality = "_PL_LowQ";

void SetFloat(std::string_view name, float value);
float Float(std::string_view name);  ///< 0 until it is set.

}  // namespace ShaderGlobals

}  // namespace pelmora
