/*
 * Builds a GL program from two shader files and sets its uniforms. The constructor puts a common
 * head before each file, pastes in the includes, compiles both stages and links them, and throws
 * with the collected logs if linking fails. Afterwards, `Use` must come before any `Set` or
 * `SetTexture`, since those write to whichever program is current. Uniform locations are looked up
 * once and then remembered.
 */
#include "engine/render/gl/shader.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/assets.h"

namespace pelmora::gl {

namespace {

// `#version` has to open the source, and the extension has to be enabled ahead of any code. GLSL
// ES gives `sampler2DShadow` no default precision.
constexpr std::string_view Preamble =
    "#version 300 es\n"
    "#ifdef GL_EXT_clip_cull_distance\n"
    "#extension GL_EXT_clip_cull_distance : enable\n"
    "#endif\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

constexpr GLsizei LongestLog = 2048;

std::string ReadWithIncludes(std::string_view file) {
    constexpr std::string_view Directive = "#include \"";
    std::string source = ReadAsset(fmt::format("shaders/{}", file));
    // The search resumes where the paste began. With `#include "a.glsl"` at 0, the name starts at
    // 10 and the closing quote is at 16, so 17 characters are replaced. A file named twice is
    // pasted twice.
    for (std::size_t at = source.find(Directive); at != std::string::npos; at = source.find(Directive, at)) {
        const std::size_t nameAt = at + Directive.size();
        const std::size_t end = source.find('"', nameAt);
        source.replace(at, end + 1 - at, ReadWithIncludes(source.substr(nameAt, end - nameAt)));
    }
    return source;
}

/// Gives the compiler's complaints, if it fails. The stage goes once the program no longer holds it.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char log[LongestLog] = "";
    if (!compiled) glGetShaderInfoLog(stage, LongestLog, nullptr, log);
    glAttachShader(program, stage);
    // Only marks the stage for deletion while the program still has it attached.
    glDeleteShader(stage);
    return log;
}

void DetachStages(GLuint program) {
    GLuint stages[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, stages);
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
}

}  // namespace

Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile,
               const std::vector<std::string>& defines) {
    std::string head(Preamble);
    for (const std::string& define : defines) head += fmt::format("#define {}\n", define);
    // Both files are read before any GL object is made, so an exception from reading leaves
    // nothing to delete.
    const std::string vertexSource = head + ReadWithIncludes(vertexFile);
    const std::string fragmentSource = head + ReadWithIncludes(fragmentFile);

    _program = glCreateProgram();
    std::string complaints = AttachStage(_program, GL_VERTEX_SHADER, vertexSource);
    complaints += AttachStage(_program, GL_FRAGMENT_SHADER, fragmentSource);
    // A stage that failed to compile makes the link fail too, so a single check covers both stages
    // and the link.
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked) {
        // A stage keeps its source and what the compiler made of it for as long as a program holds it.
        DetachStages(_program);
        return;
    }

    char log[LongestLog] = "";
    glGetProgramInfoLog(_program, LongestLog, nullptr, log);
    // The destructor does not run when a constructor throws, so the program has to be deleted
    // here.
    glDeleteProgram(_program);
    throw std::runtime_error(
        fmt::format("Shaders {} and {}: {}{}", vertexFile, fragmentFile, complaints, log));
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

GLint Shader::Location(const char* name) const {
    for (const auto& [known, location] : _locations) {
        // Compares addresses, not text, which is why names must outlive the shader. Equal literals
        // at two addresses merely take two entries.
        if (known == name) return location;
    }
    // A missing uniform is remembered as -1, which `glUniform` calls silently ignore.
    return _locations.emplace_back(name, glGetUniformLocation(_program, name)).second;
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, Vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void Shader::Set(const char* name, Vec3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Shader::Set(const char* name, Vec4 value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, std::span<const Vec4> values) const {
    // `values` must not be empty, as `front` needs an element.
    glUniform4fv(Location(name), GLsizei(values.size()), &values.front().x);
}

void Shader::SetTexture(const char* name, int unit, const Texture& texture) const {
    BindTexture(unit, texture);
    Set(name, unit);
}

void Shader::BindBlock(const char* name, GLuint binding) const {
    const GLuint block = glGetUniformBlockIndex(_program, name);
    // The index is invalid when the program has no such active block. The binding belongs to the
    // program, so it need not be in use and this need not be repeated each frame.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(_program, block, binding);
}

}  // namespace pelmora::gl
