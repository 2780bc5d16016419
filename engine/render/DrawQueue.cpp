#include "render/DrawQueue.h"

#include "core/Log.h"

#include "render/ShaderCache.h"
#include "render/TexturePages.h"
#include "render/VertexAttribute.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include <string_view>

namespace engine {
namespace {

constexpr size_t kVerticesPerQuad = 4;
constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
/// As many as 16-bit indices reach.
constexpr size_t kMaxQuadsPerCall = 0x10000 / kVerticesPerQuad;
/// Bounds the search for a batch to join.
constexpr uint16_t kMaxBatches = 1024;
constexpr float kHalfPixel = 0.5F;
/// How far from a whole pixel or texel a corner may lie and still count as on it: far less than the smallest step of
/// a filter's weights, so that such a corner's samples take all of their texel.
constexpr float kWholeTolerance = 1.0F / 1024;
/// The glyphs lie in pages of this density, which nearly every screen draws.
constexpr float kWhitePixelDensity = 1;
/// A flush in the middle of a frame costs the submitting thread about 0.1 ms, as the driver starts a scene of its own.
/// It pays off when the quads before it keep the driver's threads busy for a while, and those after it take long
/// enough to submit (about 0.5 µs each) for that work to be hidden.
constexpr size_t kQuadsBeforeAFlush = 512;
constexpr size_t kQuadsAfterAFlush = 1024;

static_assert(sizeof(Quad) == kVerticesPerQuad * sizeof(Vertex));

GLenum toGl(BlendFactor factor) {
    constexpr std::array<GLenum, 10> kFactors{GL_ZERO,      GL_ONE,
                                              GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                              GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                              GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                              GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    return kFactors[static_cast<size_t>(factor)];
}

/// Mesa's llvmpipe bins what it is given on the submitting thread, and starts rasterising on threads of its own only
/// once it is flushed. Told to start on a frame's first batches, which often cover the screen (a backdrop, a map) with
/// few quads, its threads fill them in while the rest is still being submitted. A tiling GPU would instead pay for a
/// flush in the middle of a frame with an extra pass over the screen, so only this driver is told.
bool driverRasterizesOnFlush() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Returns whether the buffer had to be created.
bool bindBuffer(GLenum target, GlName& buffer) {
    const bool missing = buffer.get() == 0;
    if (missing) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        buffer.set(name);
    }
    glBindBuffer(target, buffer.get());
    return missing;
}

void fillIndexBuffer() {
    std::vector<uint16_t> indices(kMaxQuadsPerCall * kQuadIndices.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = i / kQuadIndices.size() * kVerticesPerQuad + kQuadIndices[i % kQuadIndices.size()];
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void pointAttributesAt(size_t quad) {
    const auto point = [&](GLuint attribute, GLint count, GLenum type, size_t field) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              bufferOffset(quad * sizeof(Quad) + field));
    };
    point(kAttributePosition, Vec2::length(), GL_FLOAT, offsetof(Vertex, position));
    point(kAttributeColor, sizeof(ColorRGBA), GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(kAttributeTexCoord, Vec2::length(), GL_FLOAT, offsetof(Vertex, uv));
}

/// The white pixel that plain quads are drawn with lies in a page of the glyphs, so that a plain quad between texts or
/// figures does not switch textures. It stays for the process; its padding is white too, so filtering keeps it white.
const TexturePages::Place& whitePixel() {
    // Never destroyed, as the pages are not: no texture may go after the GL context.
    static const TexturePages::Place& place = *new TexturePages::Place([] {
        TexturePages::Place placed = TexturePages::shared().add(Image(1, 1, ColorRGBA()), kWhitePixelDensity);
        if (!ensure(placed.page))
            placed = {Texture::create(1, 1, ColorRGBA()), {0, 0, 1, 1}};
        return placed;
    }());
    return place;
}

bool isWhole(float value) {
    return std::abs(value - std::round(value)) <= kWholeTolerance;
}

/// Whether a run of `texels` starting at texel `firstTexel` covers a run of `pixels` starting at pixel `firstPixel`
/// one to one, either way round.
bool coversOneToOne(float firstPixel, float pixels, float firstTexel, float texels) {
    return isWhole(firstPixel) && isWhole(firstTexel) && isWhole(firstTexel + texels) && pixels > 0 &&
           std::abs(std::abs(texels) - pixels) <= kWholeTolerance;
}

} // namespace

DrawQueue::DrawQueue() : standardShader_(ShaderCache::instance().find(kShaderPositionTextureColor)) {}

void DrawQueue::setView(const Rect& view, float pixelsPerPoint) {
    view_ = view;
    pixelsPerPoint_ = pixelsPerPoint;
}

std::optional<float> DrawQueue::pixelsAtTexelCentres(std::span<const Quad> quads, const Texture& texture) const {
    const float texelsWide = static_cast<float>(texture.pixelWidth());
    const float texelsHigh = static_cast<float>(texture.pixelHeight());
    float covered = 0;
    const bool oneToOne = std::ranges::all_of(quads, [&](const Quad& quad) {
        const Vertex& bottomLeft = quad.bottomLeft;
        const Vertex& topRight = quad.topRight;
        const bool upright =
            bottomLeft.position.x == quad.topLeft.position.x && topRight.position.x == quad.bottomRight.position.x &&
            bottomLeft.position.y == quad.bottomRight.position.y && topRight.position.y == quad.topLeft.position.y &&
            bottomLeft.uv.x == quad.topLeft.uv.x && topRight.uv.x == quad.bottomRight.uv.x &&
            bottomLeft.uv.y == quad.bottomRight.uv.y && topRight.uv.y == quad.topLeft.uv.y;
        if (!upright)
            return false;
        const Vec2 firstPixel = (bottomLeft.position - view_.origin()) * pixelsPerPoint_;
        const Vec2 pixels = (topRight.position - bottomLeft.position) * pixelsPerPoint_;
        covered += pixels.x * pixels.y;
        // Texture rows run from the top down, so the quad's bottom shows its last row of texels.
        return coversOneToOne(firstPixel.x, pixels.x, bottomLeft.uv.x * texelsWide,
                              (topRight.uv.x - bottomLeft.uv.x) * texelsWide) &&
               coversOneToOne(firstPixel.y, pixels.y, bottomLeft.uv.y * texelsHigh,
                              (topRight.uv.y - bottomLeft.uv.y) * texelsHigh);
    });
    return oneToOne ? std::optional(covered) : std::nullopt;
}

std::span<Quad> DrawQueue::room(size_t count) {
    if (arrived_.size() < quadCount_ + count)
        arrived_.resize(quadCount_ + count);
    return std::span(arrived_).subspan(quadCount_, count);
}

void DrawQueue::add(size_t count, const Rect& bounds, Material material) {
    const std::span<Quad> quads = std::span(arrived_).subspan(quadCount_, count);
    const bool plain = !material.texture;
    if (plain)
        material.texture = whitePixel().page;
    if (!material.shader)
        material.shader = standardShader_;
    const Cells cells = cellsUnder(bounds);
    const uint16_t index = batchFor({material, scissor_}, topBatchIn(cells));
    cover(cells, index);
    joinRun(index, count);
    Batch& batch = batches_[index];
    // A plain quad samples the middle of its white pixel, which filtering keeps white either way.
    if (!plain) {
        if (!batch.texelCentres)
            return;
        const std::optional<float> pixels = pixelsAtTexelCentres(quads, *material.texture);
        batch.texelCentres = pixels.has_value();
        batch.pixelsAtTexelCentres += pixels.value_or(0);
        return;
    }
    // Every corner samples the middle of the white pixel, asked each time since the page can grow.
    const TexturePages::Place& white = whitePixel();
    const Rect middle{(white.pixels.x + kHalfPixel) / white.page->pixelWidth(),
                      (white.pixels.y + kHalfPixel) / white.page->pixelHeight(), 0, 0};
    for (Quad& quad : quads)
        quad.setUv(middle);
}

void DrawQueue::joinRun(uint16_t batch, size_t count) {
    batches_[batch].quadCount += count;
    if (!runs_.empty() && runs_.back().batch == batch)
        runs_.back().quadCount += count;
    else
        runs_.push_back({batch, quadCount_, count});
    quadCount_ += count;
}

DrawQueue::Cells DrawQueue::cellsUnder(const Rect& bounds) const {
    const auto cell = [](float fraction) {
        return std::clamp(static_cast<int>(fraction * kGridSide), 0, kGridSide - 1);
    };
    return {cell((bounds.x - view_.x) / view_.width), cell((bounds.y - view_.y) / view_.height),
            cell((bounds.maxX() - view_.x) / view_.width), cell((bounds.maxY() - view_.y) / view_.height)};
}

uint16_t DrawQueue::topBatchIn(const Cells& cells) const {
    uint16_t top = 0;
    for (int y = cells.bottom; y <= cells.top; ++y) {
        const uint16_t* row = &topBatch_[y * kGridSide];
        for (int x = cells.left; x <= cells.right; ++x)
            top = row[x] > top ? row[x] : top;
    }
    return top;
}

void DrawQueue::cover(const Cells& cells, uint16_t batch) {
    for (int y = cells.bottom; y <= cells.top; ++y)
        std::fill_n(&topBatch_[y * kGridSide + cells.left], cells.right - cells.left + 1, batch);
}

uint16_t DrawQueue::batchFor(const State& state, uint16_t earliest) {
    for (uint16_t index = earliest; index < batchCount_; ++index) {
        if (batches_[index].state == state)
            return index;
    }
    if (batchCount_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[batchCount_];
    batch.state = state;
    batch.texture = state.material.texture;
    batch.shader = state.material.shader;
    batch.quadCount = 0;
    // Only the standard program is known to sample nowhere but at the texture coordinates.
    batch.texelCentres = state.material.shader == standardShader_;
    batch.pixelsAtTexelCentres = 0;
    return batchCount_++;
}

bool DrawQueue::isFull() const {
    return batchCount_ >= kMaxBatches;
}

void DrawQueue::sendQueuedPatches() {
    for (const Batch& batch : std::span(batches_).first(batchCount_))
        batch.texture->sendQueued();
}

DrawQueue::Sent DrawQueue::flush() {
    if (batchCount_ == 0)
        return {};
    uploadQuads();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    Sent sent;
    size_t flushedUpTo = 0;
    const Batch* previous = nullptr;
    for (const Batch& batch : std::span(batches_).first(batchCount_)) {
        applyState(batch, previous);
        sent.drawCalls += drawRange(batch.firstQuad, batch.quadCount);
        previous = &batch;
        const size_t drawn = batch.firstQuad + batch.quadCount;
        if (isWorthAFlush(drawn - flushedUpTo, quadCount_ - drawn)) {
            glFlush();
            flushedUpTo = drawn;
            ++sent.earlyFlushes;
        }
    }
    discard();
    return sent;
}

bool DrawQueue::isWorthAFlush(size_t sinceFlush, size_t left) const {
    return rasterizesOnFlush_ && sinceFlush >= kQuadsBeforeAFlush && left >= kQuadsAfterAFlush;
}

void DrawQueue::discard() {
    for (Batch& batch : std::span(batches_).first(batchCount_)) {
        batch.texture.reset();
        batch.shader.reset();
    }
    batchCount_ = 0;
    quadCount_ = 0;
    runs_.clear();
    topBatch_ = {};
}

void DrawQueue::uploadQuads() {
    // Each batch's quads go together, in the order in which they arrived.
    size_t next = 0;
    for (Batch& batch : std::span(batches_).first(batchCount_)) {
        batch.firstQuad = next;
        next += batch.quadCount;
    }
    if (upload_.size() < quadCount_)
        upload_.resize(quadCount_);
    for (const Run& run : runs_) {
        Batch& batch = batches_[run.batch];
        std::copy_n(arrived_.begin() + static_cast<ptrdiff_t>(run.firstQuad), run.quadCount,
                    upload_.begin() + static_cast<ptrdiff_t>(batch.firstQuad));
        batch.firstQuad += run.quadCount;
    }
    for (Batch& batch : std::span(batches_).first(batchCount_))
        batch.firstQuad -= batch.quadCount;
    // The first frame of a context: a context made after a lost one may have another driver.
    if (bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_)) {
        fillIndexBuffer();
        rasterizesOnFlush_ = driverRasterizesOnFlush();
    }
    bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCount_ * sizeof(Quad)), upload_.data(), GL_STREAM_DRAW);
    baseQuad_ = 0;
    pointAttributesAt(baseQuad_);
}

void DrawQueue::applyState(const Batch& batch, const Batch* previous) const {
    const State& state = batch.state;
    const Material& material = state.material;
    const State* before = previous ? &previous->state : nullptr;
    if (!before || material.shader != before->material.shader) {
        const glm::mat4 projection = glm::ortho(view_.x, view_.maxX(), view_.y, view_.maxY());
        material.shader->use(&projection[0].x);
    }
    const bool nearest = batch.samplesNearest();
    if (!before || material.texture != before->material.texture || nearest != previous->samplesNearest())
        material.texture->bind(nearest ? TextureSampling::TexelCentres : TextureSampling::AsSet);
    if (!before || material.blend != before->material.blend)
        glBlendFunc(toGl(material.blend.source), toGl(material.blend.destination));
    if (!before || state.scissor != before->scissor)
        glScissor(state.scissor.x, state.scissor.y, state.scissor.width, state.scissor.height);
}

int DrawQueue::drawRange(size_t first, size_t count) {
    int calls = 0;
    for (const size_t end = first + count; first < end; ++calls) {
        if (end - baseQuad_ > kMaxQuadsPerCall) {
            baseQuad_ = first;
            pointAttributesAt(baseQuad_);
        }
        const size_t quads = std::min(end - first, kMaxQuadsPerCall);
        glDrawElements(GL_TRIANGLES, quads * kQuadIndices.size(), GL_UNSIGNED_SHORT,
                       bufferOffset((first - baseQuad_) * sizeof(kQuadIndices)));
        first += quads;
    }
    return calls;
}

} // namespace engine
