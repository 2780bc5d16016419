#include "render/PngStrips.h"

#include "core/Inflate.h"
#include "core/Workers.h"
#include "core/ZlibStream.h"
#include "render/Image.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr size_t kFieldSize = 4;
/// A chunk is its length, its type, its data and a checksum of the type and the data.
constexpr size_t kChunkOverhead = 3 * kFieldSize;
constexpr size_t kHeaderSize = 13;
/// Bit 5 of a type's first letter marks a chunk that a decoder may skip.
constexpr uint8_t kAncillaryBit = 0x20;

/// Where the header's one-byte fields lie, after its width and height; all but the first two must be 0 here.
enum HeaderByte : size_t { kDepthAt = 2 * kFieldSize, kColourTypeAt, kCompressionAt, kFilterAt, kInterlaceAt };

constexpr uint8_t kEightBits = 8;
constexpr uint8_t kTruecolour = 2;
constexpr uint8_t kTruecolourWithAlpha = 6;
constexpr uint8_t kNoFilter = 0;
constexpr int kColourChannels = 3;
constexpr int kOutputChannels = 4;

/// The compressed data opens with two bytes of zlib's own and ends with the sum of what it gives.
constexpr size_t kStreamHeaderSize = 2;
constexpr size_t kStreamSumSize = 4;

uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

/// A data chunk: its type and data, which its checksum covers, and where the data begins.
struct Strip {
    ByteView typeAndData;
    uint32_t checksum = 0;
    int firstRow = 0;
    int rows = 0;
};

struct Layout {
    int width = 0;
    int height = 0;
    int channels = 0;
    int rowsPerStrip = 0;
    std::vector<Strip> strips;

    size_t rowSize() const { return 1 + static_cast<size_t>(width) * channels; }
};

bool readHeader(ByteView data, int maxSide, Layout& layout) {
    if (data.size() != kHeaderSize)
        return false;
    const uint32_t width = bigEndian(&data[0]);
    const uint32_t height = bigEndian(&data[kFieldSize]);
    const uint8_t depth = data[kDepthAt];
    const uint8_t colourType = data[kColourTypeAt];
    const bool plain = depth == kEightBits && (colourType == kTruecolour || colourType == kTruecolourWithAlpha) &&
                       data[kCompressionAt] == 0 && data[kFilterAt] == 0 && data[kInterlaceAt] == 0;
    const auto side = static_cast<uint32_t>(maxSide);
    if (!plain || width == 0 || height == 0 || width > side || height > side)
        return false;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.channels = colourType == kTruecolour ? kColourChannels : kOutputChannels;
    return true;
}

/// Every chunk's place; the checksums of the data chunks are left to the threads that inflate them.
std::optional<Layout> readLayout(ByteView file, int maxSide) {
    if (!asText(file).starts_with(kSignature))
        return std::nullopt;
    Layout layout;
    bool afterData = false;
    for (size_t at = kSignature.size();;) {
        if (file.size() - at < kChunkOverhead)
            return std::nullopt;
        const size_t length = bigEndian(&file[at]);
        if (length > file.size() - at - kChunkOverhead)
            return std::nullopt;
        const ByteView typeAndData = file.subspan(at + kFieldSize, kFieldSize + length);
        const uint32_t checksum = bigEndian(&file[at + 2 * kFieldSize + length]);
        at += kChunkOverhead + length;
        const std::string_view type = asText(typeAndData.first(kFieldSize));
        const ByteView data = typeAndData.subspan(kFieldSize);

        if (type == "IDAT") {
            // The data chunks follow one another, after the size of a strip.
            if (afterData || layout.rowsPerStrip == 0)
                return std::nullopt;
            layout.strips.push_back({typeAndData, checksum});
            continue;
        }
        afterData = !layout.strips.empty();
        if (crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())) != checksum)
            return std::nullopt;
        if ((layout.channels == 0) != (type == "IHDR"))
            return std::nullopt;
        if (type == "IHDR") {
            if (!readHeader(data, maxSide, layout))
                return std::nullopt;
        } else if (type == kStripChunk) {
            if (data.size() != kFieldSize || afterData || layout.rowsPerStrip != 0 || bigEndian(data.data()) == 0)
                return std::nullopt;
            layout.rowsPerStrip = static_cast<int>(std::min<uint32_t>(bigEndian(data.data()), layout.height));
        } else if (type == "IEND") {
            break;
        } else if (!(type[0] & kAncillaryBit) || type == "tRNS") {
            // A palette, a transparent colour or a chunk unknown here changes the pixels: the general decoder knows.
            return std::nullopt;
        }
    }
    const size_t stripCount = (static_cast<size_t>(layout.height) + layout.rowsPerStrip - 1) / layout.rowsPerStrip;
    if (layout.rowsPerStrip == 0 || layout.strips.size() != stripCount)
        return std::nullopt;
    for (size_t index = 0; index < stripCount; ++index) {
        Strip& strip = layout.strips[index];
        strip.firstRow = static_cast<int>(index) * layout.rowsPerStrip;
        strip.rows = std::min(layout.rowsPerStrip, layout.height - strip.firstRow);
    }
    return layout;
}

/// Inflates strips into their place in the picture through a buffer of its own, widening RGB rows and premultiplying
/// RGBA rows on the way. Gives the sum of a strip's inflated bytes, or nothing.
class StripInflater {
public:
    /// Writes the strip's rows to `pixels`, its first row first.
    std::optional<uint32_t> inflate(const Layout& layout, size_t index, uint8_t* pixels) {
        const Strip& strip = layout.strips[index];
        if (crc32(0, strip.typeAndData.data(), static_cast<uInt>(strip.typeAndData.size())) != strip.checksum)
            return std::nullopt;
        ByteView data = strip.typeAndData.subspan(kFieldSize);
        if (index == 0) {
            if (!isZlibStreamHeader(data))
                return std::nullopt;
            data = data.subspan(kStreamHeaderSize);
        }
        inflater_.start(data);
        const size_t rowSize = layout.rowSize();
        // Room for what a match may reach back to and a row begun, besides what each call gives.
        buffer_.resize(std::max(kBufferBytes, Inflater::kWindow + 2 * rowSize));

        size_t left = rowSize * strip.rows;
        size_t at = 0;
        size_t rowAt = 0;
        int row = 0;
        uint32_t sum = kAdler32Start;
        for (;;) {
            const size_t from = at;
            const Inflater::Status status =
                inflater_.inflate(std::span(buffer_).first(at + std::min(left, buffer_.size() - at)), at);
            sum = adler32Of(sum, ByteView(buffer_).subspan(from, at - from));
            left -= at - from;
            for (; at - rowAt >= rowSize; rowAt += rowSize, ++row)
                if (!place(layout, row, &buffer_[rowAt], pixels))
                    return std::nullopt;
            if (left == 0)
                break;
            if (status != Inflater::Status::kOutputFull)
                return std::nullopt;
            const size_t keep = std::max(std::min(at, Inflater::kWindow), at - rowAt);
            std::memmove(buffer_.data(), buffer_.data() + (at - keep), keep);
            rowAt -= at - keep;
            at = keep;
        }
        // Nothing may follow the rows: every strip but the last ends where its compressor started afresh, and the
        // last ends the stream, with the sum after it.
        const Inflater::Status status = inflater_.inflate(std::span(buffer_).first(at), at);
        const bool ended = index + 1 == layout.strips.size()
                               ? status == Inflater::Status::kStreamEnded && inflater_.inputLeft() == kStreamSumSize
                               : status == Inflater::Status::kBlocksEnded;
        return ended ? std::optional(sum) : std::nullopt;
    }

private:
    /// The inflated rows of a strip go through a buffer of about this size, which stays in the processor's cache: the
    /// half of it after the last `Inflater::kWindow` bytes takes new rows, and each thread holds one while a picture
    /// decodes.
    static constexpr size_t kBufferBytes = size_t{64} << 10;

    /// Moves a row to its place; false for a filtered row.
    static bool place(const Layout& layout, int row, const uint8_t* from, uint8_t* pixels) {
        if (from[0] != kNoFilter)
            return false;
        const size_t size = static_cast<size_t>(layout.width) * kOutputChannels;
        const std::span to(pixels + static_cast<size_t>(row) * size, size);
        if (layout.channels == kOutputChannels) {
            std::memcpy(to.data(), from + 1, size);
            premultiplyRgba(to);
        } else {
            widen(from + 1, to.data(), layout.width);
        }
        return true;
    }

    static void widen(const uint8_t* packed, uint8_t* to, int width) {
        for (int x = 0; x < width; ++x, packed += kColourChannels, to += kOutputChannels) {
            std::memcpy(to, packed, kColourChannels);
            to[kColourChannels] = kOpaque;
        }
    }

    Inflater inflater_;
    RawBytes buffer_;
};

/// Whether the strips go to their place in the whole picture from the start, or to rows of their own until the picture
/// is wanted whole.
enum class WhenWhole { AtOnce, WhenTaken };

/// What the jobs of one picture's strips share: where they go, their sums and an inflater for each thread. Until the
/// picture is wanted whole, each strip goes to rows of its own, made by the thread that inflates it from memory that
/// its earlier strips gave back, so that the picture is never whole in the memory that the card's copy is made from.
class StripJobs {
public:
    StripJobs(Layout layout, WhenWhole whenWhole)
        : layout_(std::move(layout)),
          own_(layout_.strips.size()),
          sums_(layout_.strips.size()),
          inflated_(std::make_unique<std::atomic<bool>[]>(layout_.strips.size())),
          inflaters_(Workers::shared().helpers() + 1) {
        if (whenWhole == WhenWhole::AtOnce)
            wantWhole();
    }

    size_t count() const { return layout_.strips.size(); }

    /// From now on the strips not begun go straight to their place in the whole picture. Only before the jobs are
    /// waited for.
    void wantWhole() {
        if (whole_.load())
            return;
        // Every byte of the picture is written by one strip, or the picture is not given.
        pixels_.resize(static_cast<size_t>(layout_.width) * layout_.height * kOutputChannels);
        whole_.store(pixels_.data(), std::memory_order_release);
    }

    /// Runs on the thread that `worker` numbers, and only there, so that each thread keeps its inflater.
    void inflate(size_t index, unsigned worker) {
        std::optional<StripInflater>& inflater = inflaters_[worker];
        if (!inflater)
            inflater.emplace();
        uint8_t* rows = whole_.load(std::memory_order_acquire);
        if (rows) {
            rows += layout_.strips[index].firstRow * rowBytes();
        } else {
            own_[index].resize(layout_.strips[index].rows * rowBytes());
            rows = own_[index].data();
        }
        sums_[index] = inflater->inflate(layout_, index, rows);
        inflated_[index].store(true, std::memory_order_release);
        // The thread that waits for the strips sends each as soon as it has inflated one.
        if (worker == 0 && sending_)
            sendInflated(*sending_);
    }

    /// Sends the strips inflated so far, in order from the first one not yet sent, up to one still inflating, and lets
    /// each strip's own rows go once sent; false once one has failed. Only on the thread that waits for the strips,
    /// before the picture is wanted whole.
    bool sendInflated(const StripSender& send) {
        for (; !failed_ && sent_ < count() && inflated_[sent_].load(std::memory_order_acquire); ++sent_) {
            const Strip& strip = layout_.strips[sent_];
            failed_ = !sums_[sent_];
            if (!failed_)
                send(strip.firstRow,
                     PixelRows(layout_.width, strip.rows, reinterpret_cast<const ColorRGBA*>(own_[sent_].data())));
            own_[sent_] = RawBytes();
        }
        return !failed_;
    }

    /// Whether the waiting thread sends each strip as soon as it has inflated it, and where to; null for not.
    void sendWhileWaiting(const StripSender* send) { sending_ = send; }

    /// The picture once every strip has run; nothing when one failed or the sums do not add up.
    std::optional<StripPixels> finish() {
        inflaters_.clear();
        if (!sound())
            return std::nullopt;
        wantWhole();
        // Strips begun before the picture was wanted whole have rows of their own.
        for (size_t index = 0; index < count(); ++index) {
            if (!own_[index].empty())
                std::ranges::copy(own_[index], pixels_.begin() + layout_.strips[index].firstRow * rowBytes());
            own_[index] = RawBytes();
        }
        return StripPixels{layout_.width, layout_.height, std::move(pixels_)};
    }

    /// Once every strip has run: whether each inflated and their sums add up to the picture's.
    bool sound() const {
        if (!std::ranges::all_of(sums_, [](const std::optional<uint32_t>& sum) { return sum.has_value(); }))
            return false;
        uLong sum = adler32(0, nullptr, 0);
        for (size_t index = 0; index < count(); ++index) {
            const auto inflated = static_cast<z_off_t>(layout_.rowSize() * layout_.strips[index].rows);
            sum = adler32_combine(sum, *sums_[index], inflated);
        }
        const ByteView last = layout_.strips.back().typeAndData;
        return bigEndian(&last[last.size() - kStreamSumSize]) == sum;
    }

private:
    size_t rowBytes() const { return static_cast<size_t>(layout_.width) * kOutputChannels; }

    const Layout layout_;
    RawBytes pixels_;
    /// Where strips go once the picture is wanted whole; null before.
    std::atomic<uint8_t*> whole_ = nullptr;
    /// The rows of each strip inflated before then, until sent or copied into the picture.
    std::vector<RawBytes> own_;
    std::vector<std::optional<uint32_t>> sums_;
    /// Set once a strip's rows and sum are written.
    std::unique_ptr<std::atomic<bool>[]> inflated_;
    /// Made as each thread takes its first strip.
    std::vector<std::optional<StripInflater>> inflaters_;
    /// What only the waiting thread touches: where strips go while it waits, and how far they have gone.
    const StripSender* sending_ = nullptr;
    size_t sent_ = 0;
    bool failed_ = false;
};

} // namespace

std::optional<StripPixels> decodePngStrips(ByteView file, int maxSide) {
    std::optional<Layout> layout = readLayout(file, maxSide);
    if (!layout)
        return std::nullopt;
    StripJobs jobs(std::move(*layout), WhenWhole::AtOnce);
    Workers::shared().forEach(jobs.count(), [&](size_t index, unsigned worker) { jobs.inflate(index, worker); });
    return jobs.finish();
}

/// The file, the jobs that read it and the batch that runs them, dropped in that order's reverse.
struct StripDecode::Parts {
    Bytes file;
    std::optional<StripJobs> jobs;
    std::unique_ptr<Workers::Batch> batch;
};

StripDecode::StripDecode(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

StripDecode::~StripDecode() = default;

std::unique_ptr<StripDecode> StripDecode::start(Bytes& file, int maxSide) {
    std::optional<Layout> layout = readLayout(file, maxSide);
    if (!layout)
        return nullptr;
    // The layout's views point into the file's bytes, which a move leaves where they are.
    auto parts = std::make_unique<Parts>();
    parts->file = std::move(file);
    StripJobs& jobs = parts->jobs.emplace(std::move(*layout), WhenWhole::WhenTaken);
    parts->batch =
        Workers::shared().start(jobs.count(), [&jobs](size_t index, unsigned worker) { jobs.inflate(index, worker); });
    return std::unique_ptr<StripDecode>(new StripDecode(std::move(parts)));
}

std::optional<StripPixels> StripDecode::take() {
    if (!parts_->jobs)
        return std::nullopt;
    parts_->jobs->wantWhole();
    parts_->batch->wait();
    std::optional<StripPixels> pixels = parts_->jobs->finish();
    parts_->jobs.reset();
    return pixels;
}

bool StripDecode::takeInStrips(const StripSender& send) {
    if (!parts_->jobs)
        return false;
    StripJobs& jobs = *parts_->jobs;
    // What the helpers have inflated goes first, then each strip as soon as the waiting thread has inflated it, then
    // those that the helpers were still inflating.
    if (jobs.sendInflated(send))
        jobs.sendWhileWaiting(&send);
    parts_->batch->wait();
    jobs.sendWhileWaiting(nullptr);
    const bool sent = jobs.sendInflated(send) && jobs.sound();
    parts_->jobs.reset();
    return sent;
}

const Bytes& StripDecode::file() const {
    return parts_->file;
}

} // namespace engine
