// What is the same for a whole view. ViewUniforms fills it, member for member. Colours are linear.

layout(std140) uniform View {
    mat4 uWorldToClip;
    mat4 uWorldToSun;
    vec4 uEye;            // the camera's position with w = 1, or the direction to it with w = 0
    vec4 uDepthPlane;     // gives metres along the view
    vec4 uAmbient[3];     // sky, equator, ground
    vec4 uReflection[3];
    vec4 uFogColor;       // alpha: whether there is fog
    vec4 uFogRamp;        // thickness = depth * x + y
    vec4 uToLight[3];     // the sun first
    vec4 uLightColor[3];
    vec4 uShadow;         // xy: one texel of the map; z: strength; w: 1 / metres over which shadows fade
    vec4 uCascadeEnds;    // metres along the view
    vec4 uCascades[4];    // from the sun's space to the map: scale in xy, offset in zw
    vec4 uCascadeTexels;  // metres across a texel
    vec4 uPointPlace[16]; // w: 1 / range squared
    vec4 uPointColor[16];
    float uSeconds;
    float uStoredWhite;   // what the target holds for a light of 1
};
