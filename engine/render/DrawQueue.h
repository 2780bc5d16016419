// Sorts submitted quads into batches, each of which is one GL draw call.
#pragma once

#include "render/GlName.h"
#include "render/Material.h"
#include "render/Quad.h"
#include "render/ShaderProgram.h"
#include "render/Texture.h"

#include <array>
#include <optional>

namespace engine {

/// Quads join an earlier batch of their material whenever nothing drawn since lies under them, which cannot change the
/// picture. So a crowd of figures, names and bars takes a few calls for each layer of overlap, not for each figure.
class DrawQueue {
public:
    DrawQueue();

    /// Sets the points that the viewport shows, at so many pixels to a point. The queue must be empty.
    void setView(const Rect& view, float pixelsPerPoint);
    /// Applies to the quads that are added from now on.
    void setScissor(const PixelRect& scissor) { scissor_ = scissor; }

    /// Room for `count` quads at the end of the queue, to be filled in place and then handed over by add(). Filling
    /// them there saves copying each quad once more on its way to the vertex buffer. Valid until the next call.
    std::span<Quad> room(size_t count);
    /// Queues the first `count` quads of the latest room. They have premultiplied colours, and all that shows of them
    /// is inside `bounds`.
    void add(size_t count, const Rect& bounds, Material material);

    /// Whether it is time to flush.
    bool isFull() const;

    struct Sent {
        int drawCalls = 0;
        int earlyFlushes = 0;
    };

    /// Sends the patches queued for the textures that the quads draw from (see Texture::queueUnused).
    void sendQueuedPatches();
    /// Draws and forgets every quad.
    Sent flush();
    void discard();

private:
    /// Overlap is judged on a grid of this many cells a side.
    static constexpr int kGridSide = 64;
    /// A batch is sampled without filtering only where it covers at least this many pixels. Mesa's software driver
    /// compiles a program again for each way of sampling a kind of texture the first time it meets it (about 0.4 ms);
    /// a smaller batch saves too little for that, and would put the compiling into whatever first shows it.
    static constexpr float kLeastPixelsSampledNearest = 128 * 128;

    struct State {
        Material material;
        PixelRect scissor;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        /// Keep what `state` points to alive until it is drawn.
        Ref<Texture> texture;
        Ref<ShaderProgram> shader;
        size_t quadCount = 0;
        /// Where its quads begin in the vertex buffer, once they are gathered there.
        size_t firstQuad = 0;
        /// Whether every quad shows its texels one to one on whole pixels, so that every sample of the standard
        /// program falls on a texel's centre.
        bool texelCentres = false;
        /// The pixels that those quads cover.
        float pixelsAtTexelCentres = 0;

        /// Sampled without filtering, which gives the same pixels for less work where it covers enough of them.
        bool samplesNearest() const { return texelCentres && pixelsAtTexelCentres >= kLeastPixelsSampledNearest; }
    };

    /// Quads that arrived one after another for one batch.
    struct Run {
        uint16_t batch = 0;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    struct Cells {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };

    Cells cellsUnder(const Rect& bounds) const;
    uint16_t topBatchIn(const Cells& cells) const;
    void cover(const Cells& cells, uint16_t batch);
    uint16_t batchFor(const State& state, uint16_t earliest);
    void uploadQuads();
    void joinRun(uint16_t batch, size_t count);
    bool isWorthAFlush(size_t sinceFlush, size_t left) const;
    /// The pixels that these quads in the view's points cover where each shows its texels of `texture` one to one on
    /// whole pixels; nothing where any does not.
    std::optional<float> pixelsAtTexelCentres(std::span<const Quad> quads, const Texture& texture) const;
    void applyState(const Batch& batch, const Batch* previous) const;
    int drawRange(size_t first, size_t count);

    Rect view_;
    float pixelsPerPoint_ = 1;
    PixelRect scissor_;
    ShaderProgram* standardShader_;

    /// Only the first batchCount_ are in use; the rest keep their memory for the next frame.
    std::vector<Batch> batches_;
    uint16_t batchCount_ = 0;
    /// For each cell, the last batch that draws in it.
    std::array<uint16_t, kGridSide * kGridSide> topBatch_{};

    /// Every quad of the frame in the order of arrival, and then gathered batch by batch for the vertex buffer. Both
    /// only grow, so that a frame like the last allocates nothing.
    std::vector<Quad> arrived_;
    size_t quadCount_ = 0;
    std::vector<Run> runs_;
    std::vector<Quad> upload_;
    /// The quad of the vertex buffer that index 0 addresses.
    size_t baseQuad_ = 0;
    GlName vertexBuffer_;
    GlName indexBuffer_;
    /// Of the current context's driver.
    bool rasterizesOnFlush_ = false;
};

} // namespace engine
