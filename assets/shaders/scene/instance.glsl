// The pose of one copy of a mesh, as the rows of its matrix.

layout(location = 4) in vec4 aPoseX;
layout(location = 5) in vec4 aPoseY;
layout(location = 6) in vec4 aPoseZ;

vec3 PointToWorld(vec3 local) {
    vec4 point = vec4(local, 1.0);
    return vec3(dot(aPoseX, point), dot(aPoseY, point), dot(aPoseZ, point));
}

// By the matrix of cofactors, which stays true under uneven scales. A mirror reverses it, hence the sign.
vec3 NormalToWorld(vec3 local) {
    vec3 x = cross(aPoseY.xyz, aPoseZ.xyz);
    vec3 normal = local * mat3(x, cross(aPoseZ.xyz, aPoseX.xyz), cross(aPoseX.xyz, aPoseY.xyz));
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
    return dot(x, aPoseX.xyz) < 0.0 ? -normal : normal;
}
