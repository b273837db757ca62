#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>
// The extensions' names, after the core that they extend.
#include <GLES2/gl2ext.h>

#include "engine/maths/vectors.h"

/// Thin owners of OpenGL ES objects. They need the `Display`'s context for as long as they live.
namespace pelmora::gl {

/// Owns one name of a kind of object; empty by default.
template <auto Generate, auto Delete>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Object() {
        if (_name) Delete(1, &_name);
    }

    static Object Create() {
        Object object;
        Generate(1, &object._name);
        return object;
    }

    GLuint Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces all that it holds.
template <class T>
void Upload(GLenum binding, const Buffer& buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(binding, buffer.Name());
    glBufferData(binding, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// An offset into the bound buffer, in the form of a pointer, which is how GL takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL asks for it so.
}

/// Feeds a vertex attribute from the bound array buffer. Integers are read as 0..1, or -1..1 when signed.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

/// One level, clamped. It is left bound.
Texture CreateTexture(Int2 size, GLenum format, GLenum filter = GL_LINEAR);

void BindTexture(int unit, const Texture& texture);

bool HasExtension(const char* name);

struct TargetFormat {
    Int2 size;
    GLenum color = GL_SRGB8_ALPHA8;  ///< Shaders write and read linear light. `GL_NONE` for no colour.
    GLenum depth = GL_NONE;          ///< Such as `GL_DEPTH_COMPONENT24` or `GL_DEPTH24_STENCIL8`.
    int samples = 1;

    bool operator==(const TargetFormat&) const = default;
};

/// Somewhere to draw, whose colour and depth can then be read as textures unless it is multisampled.
class Target {
public:
    /// Makes it anew, with undefined contents, unless it already has this format.
    void Ensure(const TargetFormat& format);

    /// For drawing and reading, with the viewport over the whole of it.
    void Bind() const;

    /// Copies `buffers` to a target of the same size and format, resolving the samples.
    void CopyTo(const Target& destination, GLbitfield buffers) const;

    const TargetFormat& Format() const { return _format; }
    Int2 Size() const { return _format.size; }
    const Texture& Color() const { return _color; }
    const Texture& Depth() const { return _depth; }

private:
    void Attach(GLenum attachment, GLenum format, GLenum filter, Texture& texture, Renderbuffer& samples);

    TargetFormat _format;
    Framebuffer _framebuffer;
    Texture _color;
    Texture _depth;
    Renderbuffer _colorSamples;
    Renderbuffer _depthSamples;
};

/// The state that every pass starts from and leaves: no blending, culling, or depth, stencil or scissor
/// test, all writes on, and no vertex array.
void ResetState();

/// Covers the viewport, for a program whose vertex shader is "fullscreen.vert".
void DrawFullscreen();

}  // namespace pelmora::gl
