#include "engine/renderer.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "engine/viewport.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kColor };

constexpr char kPlainVertexShader[] = R"(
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
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.6);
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
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("the shader \"{}\" can't be built", name));
    return program;
}

GLuint loadTint(const std::string& color) {
    const std::string name = "Shader_PositionTexture_" + color;
    return buildProgram(name, base::readFile(name + ".vert"), base::readFile(name + ".frag"));
}

GLuint upload(const Texture& texture) {
    const Bitmap bitmap = texture.makePixels();
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

void uploadVertices(const std::vector<Vertex>& vertices) {
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(),
                 GL_STREAM_DRAW);
}

void describeVertices() {
    const auto describe = [](Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setClip(const std::optional<Rect>& clip, const Viewport& viewport) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Rect pixels = viewport.toPixels()(*clip);
    const int left = std::lround(pixels.left());
    const int bottom = std::lround(pixels.bottom());
    glScissor(left, bottom, std::lround(pixels.right()) - left, std::lround(pixels.top()) - bottom);
}

}  // namespace

Renderer::Renderer()
    : programs_{buildProgram("plain", kPlainVertexShader, kPlainFragmentShader),
                loadTint("Green"),
                loadTint("Blue"),
                loadTint("Red"),
                loadTint("Grey"),
                loadTint("Yellow")} {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeVertices();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::render(const DrawList& list, Size windowPixels) {
    releaseUnusedTextures();
    prepareFrame(list, windowPixels);
    const Viewport viewport(windowPixels);
    int first = 0;
    for (const auto& [material, clip, vertexCount] : list.batches) {
        glUseProgram(programs_[static_cast<int>(material.tint)]);
        bind(material.texture);
        setEnabled(GL_BLEND, !material.opaque);
        setClip(clip, viewport);
        glDrawArrays(GL_TRIANGLES, first, vertexCount);
        first += vertexCount;
    }
}

void Renderer::prepareFrame(const DrawList& list, Size windowPixels) {
    const auto [pixelsPerUnit, area] = Viewport(windowPixels);
    glDisable(GL_SCISSOR_TEST);
    if (!list.coversScreen || area.size != windowPixels) glClear(GL_COLOR_BUFFER_BIT);
    glViewport(area.origin.x, area.origin.y, area.size.width, area.size.height);

    const float across = 2 * pixelsPerUnit / area.size.width;
    const float up = 2 * pixelsPerUnit / area.size.height;
    const std::array<float, 16> projection{across, 0, 0, 0, 0, up, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    for (const GLuint program : programs_) {
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE,
                           projection.data());
    }
    uploadVertices(list.vertices);
}

void Renderer::bind(const std::shared_ptr<const Texture>& texture) {
    auto found = textures_.find(texture);
    if (found == textures_.end()) found = textures_.emplace(texture, upload(*texture)).first;
    glBindTexture(GL_TEXTURE_2D, found->second);
}

void Renderer::releaseUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second);
        return entry.first.expired();
    });
}

Bitmap Renderer::readPixels(Size windowPixels) const {
    Bitmap bitmap(int(windowPixels.width), int(windowPixels.height));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + bitmap.width,
                         &bitmap.at(0, bottom));
    }
    return bitmap;
}

}  // namespace engine
