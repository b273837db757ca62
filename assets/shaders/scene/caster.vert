// Draws into the sun's shadow map.

#include "scene/instance.glsl"

uniform mat4 uWorldToClip;

layout(location = 0) in vec3 aPosition;

void main() {
    gl_Position = uWorldToClip * vec4(PointToWorld(aPosition), 1.0);
}
