// Decodes on the engine's workers the PNGs whose pixels come in strips that inflate each on its own, as the asset
// builder writes its pictures (a small one in a single strip). Such a file is a PNG like any other: a private chunk,
// which editors drop, says how many rows each strip holds, and every data chunk holds one strip, compressed from a
// fresh start.
#pragma once

#include "core/Bytes.h"
#include "core/RawBytes.h"
#include "render/Image.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

/// RGBA pixels, top row first, with the colour premultiplied by the alpha.
struct StripPixels {
    int width = 0;
    int height = 0;
    RawBytes rgba;
};

/// Takes a strip of whole rows of a picture, with the index of its top row, while its pixels are there.
using StripSender = std::function<void(int firstRow, const PixelRows& rows)>;

/// The type of the chunk that gives the rows of a strip, as a 4-byte big-endian number.
inline constexpr char kStripChunk[] = "spLT";

/// Nothing for a file without strips or of another kind than 8-bit RGB or RGBA, not interlaced, without a transparent
/// colour and without row filters, and for any damage (a checksum, a cut, a strip of the wrong size): the general
/// decoder then reads the file from its start, and says what is wrong. `maxSide` bounds both sides.
std::optional<StripPixels> decodePngStrips(ByteView file, int maxSide);

/// Such a file's strips inflating on the engine's workers in the background, from the moment it is started until its
/// pixels are taken, so that the thread that asked for them goes on with other work meanwhile.
class StripDecode {
public:
    /// Takes the file, leaving `file` empty, and starts inflating its strips; for a file that decodePngStrips() would
    /// refuse before inflating anything, gives null and leaves `file` as it is.
    static std::unique_ptr<StripDecode> start(Bytes& file, int maxSide);
    /// Strips that no thread has begun are skipped, and those running are waited for.
    ~StripDecode();
    StripDecode(const StripDecode&) = delete;
    StripDecode& operator=(const StripDecode&) = delete;

    /// Waits for the strips, inflating on the calling thread those that no helper has begun, and gives the picture as
    /// decodePngStrips() does. The picture is given once: after that, and for damage, nothing.
    std::optional<StripPixels> take();
    /// In place of take(): gives the picture's strips to `send` in order, top strip first, each as soon as it and those
    /// above it are inflated, and tells whether the picture is sound. A fault may show only after some strips are sent.
    /// The strips are given once: after that, or after take(), nothing is sent and the answer is false.
    bool takeInStrips(const StripSender& send);
    /// The file, for the general decoder to read where the strips fail.
    const Bytes& file() const;

private:
    struct Parts;

    explicit StripDecode(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

} // namespace engine
