#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/matrix.h"
#include "engine/render/gl/objects.h"

namespace pelmora::gl {

/// A program made of two files under "assets/shaders/". They need no version or precision line, and may
/// `#include "file"` by its path from that folder. Where the device can cut triangles by distances that a
/// vertex stage writes, `GL_EXT_clip_cull_distance` is defined and enabled.
class Shader {
public:
    /// Each define is a name, or a name and a value. Throws, with the compiler's words, on an error.
    Shader(std::string_view vertexFile, std::string_view fragmentFile,
           const std::vector<std::string>& defines = {});
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const;

    // These set a uniform of the program in use, and ignore one that it lacks. Names are string literals.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Vec4> values) const;  ///< From the array's first element.
    void SetTexture(const char* name, int unit, const Texture& texture) const;

    /// Feeds a uniform block from a binding point.
    void BindBlock(const char* name, GLuint binding) const;

private:
    GLint Location(const char* name) const;

    GLuint _program = 0;
    mutable std::vector<std::pair<const char*, GLint>> _locations;
};

}  // namespace pelmora::gl
