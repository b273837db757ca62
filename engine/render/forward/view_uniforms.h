#pragma once

#include "engine/render/forward/shadow_cascades.h"
#include "engine/render/forward/view_lights.h"

namespace pelmora {

/// The uniform block of "scene/view.glsl", which says what each member holds.
struct ViewUniforms {
    ViewUniforms(const View& view, const ViewLights& lights, const ShadowCascades& shadows);

    Mat4 worldToClip;
    Mat4 worldToSun;
    Vec4 eye;
    Vec4 depthPlane;
    Vec4 ambient[3];
    Vec4 reflection[3];
    Vec4 fogColor;
    Vec4 fogRamp;
    Vec4 toLight[ViewLights::MaxDirectional];
    Vec4 lightColor[ViewLights::MaxDirectional];
    Vec4 shadow;
    Vec4 cascadeEnds;
    Vec4 cascades[ShadowCascades::MaxCount];
    Vec4 cascadeTexels;
    Vec4 pointPlace[ViewLights::MaxPoints];
    Vec4 pointColor[ViewLights::MaxPoints];
    float seconds = 0;
    float storedWhite = 1;
    float padding[2] = {};

private:
    void SetSurroundings();
    void SetLights(const ViewLights& lights);
    void SetShadows(const ShadowCascades& shadows, float strength);
};

/// A colour as shaders take it: linear, with its light multiplied by `intensity`.
Vec4 ShaderColor(Color color, float intensity = 1);

}  // namespace pelmora
