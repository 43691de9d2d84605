/*
 * Compiles and links the GL programs and sets their projection. The untinted sprite program and
 * the copy program come from sources held here, the tinted ones from a pair of files each. All
 * pass through buildProgram(), which gives the attributes the same locations everywhere, so one
 * description of the vertex layout serves every program.
 */
#include "engine/programs.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

#include "base/files.h"

namespace engine {
namespace {

// Indexed by the value of Tint, so the order has to follow the enum.
constexpr std::array<const char*, kTintCount> kTintNames{"",    "Green", "Blue",
                                                         "Red", "Grey",  "Yellow"};

// GLSL ES has no default float precision in fragment shaders, and high precision is optional
// there. The shaders read from files don't get this prefix and have to declare their own.
constexpr char kPrecision[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr char kVertexShader[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// The bias picks a finer mipmap than the default, which leaves small tiles soft.
constexpr char kPlainFragmentShader[] = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.6);
})";

constexpr char kCopyFragmentShader[] = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

GLuint buildProgram(const std::string& name, const std::string& vertexSource,
                    const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, vertexSource.c_str()),
                                       std::pair(GL_FRAGMENT_SHADER, fragmentSource.c_str())}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    // Takes effect at the next link, so it has to come before glLinkProgram(). Shaders from files
    // need these names too: an absent name is no error here, but the linker would choose the
    // location itself.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);

    // A shader that failed to compile makes the link fail as well, so this check covers both
    // stages.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("the shader \"{}\" can't be built", name));
    return program;
}

}  // namespace

unsigned buildSpriteProgram(Tint tint) {
    if (tint == Tint::None)
        return buildProgram("plain", kVertexShader, std::string(kPrecision) + kPlainFragmentShader);
    const std::string name =
        fmt::format("Shader_PositionTexture_{}", kTintNames[static_cast<int>(tint)]);
    return buildProgram(name, base::readFile(name + ".vert"), base::readFile(name + ".frag"));
}

unsigned buildCopyProgram() {
    return buildProgram("copy", kVertexShader, std::string(kPrecision) + kCopyFragmentShader);
}

void setProjection(unsigned program, Size extent) {
    const float across = 2 / extent.width;
    const float up = 2 / extent.height;
    // Stored column by column, with the shift of -1 in the last one. With a width of 800, x = 400
    // becomes 1 - 1 = 0 and x = 800 becomes 1.
    const std::array<float, 16> matrix{across, 0, 0, 0, 0, up, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    // Uniforms are set on the program in use, and each program keeps its own; this one stays in
    // use afterwards.
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, matrix.data());
}

}  // namespace engine
