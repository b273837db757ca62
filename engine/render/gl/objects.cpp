/*
 * Wraps the few OpenGL ES calls that the renderer repeats: vertex attributes, textures, extension
 * checks and off-screen targets. A `Target` is built in `Ensure`, which binds its new framebuffer
 * before `Attach` hangs a texture or a multisampled renderbuffer on it. The calls work through
 * GL's shared bindings and leave them changed, so their order matters to whatever runs next.
 */
#include "engine/render/gl/objects.h"

#include <cstring>
#include <stdexcept>

namespace pelmora::gl {

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    const bool isFloat = type == GL_FLOAT || type == GL_HALF_FLOAT;
    // The pointer records the array buffer bound at this moment, so bind the buffer first. Integer
    // types are normalised: an unsigned byte of 255 arrives as 1.0.
    glVertexAttribPointer(location, components, type, !isFloat, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

Texture CreateTexture(Int2 size, GLenum format, GLenum filter) {
    Texture texture = Texture::Create();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // This storage is immutable: another size or format takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // Textures are made on whichever unit is active: keep that one clear of those in use.
    constexpr int ScratchUnit = 15;
    glActiveTexture(GL_TEXTURE0 + ScratchUnit);
}

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        // Whole names are compared, so the start of a longer name does not match.
        if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index)), name) == 0)
            return true;
    }
    return false;
}

void Target::Ensure(const TargetFormat& format) {
    if (_framebuffer && format == _format) return;
    *this = Target();
    _format = format;
    _framebuffer = Framebuffer::Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    Attach(GL_COLOR_ATTACHMENT0, format.color, GL_LINEAR, _color, _colorSamples);
    // A packed format has to serve both depth and stencil, hence the combined attachment point.
    Attach(format.depth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
           format.depth, GL_NEAREST, _depth, _depthSamples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics device cannot draw to a target of this size and format.");
}

void Target::Attach(GLenum attachment, GLenum format, GLenum filter, Texture& texture,
                    Renderbuffer& samples) {
    // Leaves both the texture and the renderbuffer empty.
    if (format == GL_NONE) return;
    if (_format.samples <= 1) {
        texture = CreateTexture(_format.size, format, filter);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
        return;
    }
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = Renderbuffer::Create();
    glBindRenderbuffer(GL_RENDERBUFFER, samples.Name());
    // With 8 samples asked for and a device limit of 4, the storage gets 4. `_format` keeps the 8,
    // so the same request still matches in `Ensure`.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(_format.samples, mostSamples), format,
                                     _format.size.x, _format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples.Name());
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _format.size.x, _format.size.y);
}

void Target::CopyTo(const Target& destination, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._framebuffer.Name());
    const Int2 size = _format.size;
    // Resolving samples needs equal rectangles, and depth can only be copied with `GL_NEAREST`.
    // The viewport is left as it was.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

void ResetState() {
    for (GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST})
        glDisable(feature);
    // The masks limit clears as well as draws.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(~0u);
    glBindVertexArray(0);
}

void DrawFullscreen() {
    glBindVertexArray(0);
    // No buffer is bound here: the vertex shader has to place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace pelmora::gl
