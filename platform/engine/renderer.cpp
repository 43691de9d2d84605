/*
 * Keeps the window's picture in a texture and redraws only the part that changed. update()
 * compares the new draw list with the last one, redraws the difference under a scissor and says
 * whether it did; show() then copies the whole picture to the window. Both use the one vertex
 * buffer and layout that the constructor leaves bound, and each binds the framebuffer it draws to.
 * Textures are uploaded on first use and deleted after a redraw once nothing else holds them.
 */
#include "engine/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/damage.h"
#include "engine/programs.h"
#include "engine/viewport.h"

namespace engine {
namespace {

constexpr Rect kScreen{{}, kVisibleSize};

// In the order of a triangle strip. Position and texture coordinate agree because the copy
// program's projection spans 0 to 1 and the picture's first row is its lowest, as in the window.
constexpr std::array<Vertex, 4> kWholeWindow{{{{0, 0}, {0, 0}, kWhite},
                                              {{1, 0}, {1, 0}, kWhite},
                                              {{0, 1}, {0, 1}, kWhite},
                                              {{1, 1}, {1, 1}, kWhite}}};

// Leaves the new texture bound. Without `pixels` its content is undefined.
GLuint createTexture(int width, int height, const Color* pixels, GLenum filter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // ES 2 requires clamping for textures whose sides aren't powers of two, as a window's seldom
    // are.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return id;
}

GLuint upload(const Texture& texture) {
    const Bitmap bitmap = texture.makePixels();
    const GLuint id = createTexture(bitmap.width, bitmap.height, bitmap.pixels.data(), GL_LINEAR);
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

void uploadVertices(std::span<const Vertex> vertices) {
    // Gives the buffer new storage, so the driver need not wait for draws that still read the old
    // one. The attributes refer to the buffer, not its storage, and stay valid.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void describeVertices() {
    const auto describe = [](Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
        const auto* const start = reinterpret_cast<const void*>(offset);
        // Bytes are normalised, so 255 reaches the shader as 1, while floats pass unchanged.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), start);
    };
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// The pixels whose centres lie in the area.
void clipTo(const Rect& area, const Viewport& viewport) {
    const Rect pixels = viewport.toPixels()(area);
    // Rounds the edges and not the size, so that adjoining areas neither overlap nor leave a gap:
    // edges at 10.4 and 20.6 become 10 and 21, 11 pixels wide.
    const int left = std::lround(pixels.left());
    const int bottom = std::lround(pixels.bottom());
    glScissor(left, bottom, std::lround(pixels.right()) - left, std::lround(pixels.top()) - bottom);
}

}  // namespace

Renderer::Renderer() : copyProgram_(buildCopyProgram()) {
    for (int tint = 0; tint < kTintCount; ++tint) programs_[tint] = buildSpriteProgram(Tint{tint});
    // Once is enough here, as the unit square doesn't depend on the window; resize() sets the
    // sprite programs.
    setProjection(copyProgram_, {1, 1});
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The attributes record the buffer bound at this moment, so this has to follow glBindBuffer().
    describeVertices();
    glGenFramebuffers(1, &framebuffer_);
    // Colours are premultiplied, so the source is added at full weight.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

bool Renderer::update(DrawList list, Size windowPixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Has to come before drawn_ is replaced, or there would be no old list to compare with.
    std::optional<Rect> area = changedArea(drawn_, list);
    if (windowPixels != pixels_) {
        resize(windowPixels);
        // The list is in screen units and may be the same at a new window size, but the new
        // picture is blank.
        area = kScreen;
    }
    drawn_ = std::move(list);
    if (!area) return false;

    // A pixel to spare, since the driver rounds corners in its own way.
    const float spare = 1 / Viewport(pixels_).pixelsPerUnit;
    redraw(area->grownBy(spare).intersection(kScreen.grownBy(spare)));
    // Runs after drawn_ has taken the new list, whose materials keep their textures alive.
    releaseUnusedTextures();
    return true;
}

void Renderer::resize(Size windowPixels) {
    pixels_ = windowPixels;
    // On the first call the name is 0, which GL ignores.
    glDeleteTextures(1, &picture_);
    picture_ = createTexture(pixels_.width, pixels_.height, nullptr, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    // Also blackens any margin round the viewport, which the later redraws don't repaint. It
    // relies on the scissor test being off, as redraw() leaves it.
    glClear(GL_COLOR_BUFFER_BIT);

    const Viewport viewport(pixels_);
    for (const GLuint program : programs_) {
        setProjection(program, viewport.area.size * (1 / viewport.pixelsPerUnit));
    }
}

void Renderer::redraw(const Rect& area) {
    const Viewport viewport(pixels_);
    const auto [corner, size] = viewport.area;
    glViewport(corner.x, corner.y, size.width, size.height);
    glEnable(GL_SCISSOR_TEST);
    clipTo(area, viewport);
    // The scissor confines the clear to the changed area; a backdrop that covers the screen paints
    // over all of it anyway.
    if (!drawn_.coversScreen) glClear(GL_COLOR_BUFFER_BIT);

    uploadVertices(drawn_.vertices);
    int first = 0;
    // Every batch is submitted, even one outside the area, where the scissor discards its pixels.
    // Batches of 6 and 12 vertices start at 0 and 6.
    for (const auto& [material, clip, vertexCount] : drawn_.batches) {
        use(material);
        clipTo(clip ? clip->intersection(area) : area, viewport);
        glDrawArrays(GL_TRIANGLES, first, vertexCount);
        first += vertexCount;
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::use(const Material& material) {
    glUseProgram(programs_[static_cast<int>(material.tint)]);
    (material.opaque ? glDisable : glEnable)(GL_BLEND);
    bind(material.texture);
    // A backdrop is drawn at about its own size, where mipmaps would only double its cost.
    const bool minified = material.texture->mipmapped && !material.opaque;
    // The filter belongs to the bound texture, so this has to follow bind(). It is set on each use
    // because one texture may serve both opaque and blended batches.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void Renderer::show() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels_.width, pixels_.height);
    // The last batch may have left blending on. Nothing is restored afterwards, since redraw()
    // sets the viewport, vertices, program and blending again.
    glDisable(GL_BLEND);
    glUseProgram(copyProgram_);
    glBindTexture(GL_TEXTURE_2D, picture_);
    uploadVertices(kWholeWindow);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kWholeWindow.size());
}

void Renderer::bind(const std::shared_ptr<const Texture>& texture) {
    // Keys compare by owner and not by address, so a new texture at a dead one's address isn't
    // mistaken for it.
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

Bitmap Renderer::readBackBuffer() const {
    Bitmap bitmap(int(pixels_.width), int(pixels_.height));
    // Reads whichever framebuffer is bound, so the window's content is there only after show() and
    // before the next update().
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // GL delivers the lowest row first, so the rows are swapped from the outside in; with 5 rows,
    // 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + bitmap.width,
                         &bitmap.at(0, bottom));
    }
    return bitmap;
}

}  // namespace engine
