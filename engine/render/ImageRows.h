// A picture read a row at a time, so that a large one need never be in memory whole as premultiplied pixels.
#pragma once

#include "core/Bytes.h"
#include "core/Color.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

/// Rows come top first, as premultiplied RGBA like an Image's. A PNG is inflated as its rows are asked for (an
/// interlaced one, whose rows come in several passes, is decoded whole when it is opened). A JPEG is decoded when it is
/// opened, kept as the image library gives it, three bytes a pixel, and each row made RGBA as it is asked for.
class ImageRows {
public:
    /// Null, with a log line that quotes `name`, for data that is neither PNG nor JPEG, larger than Image::kMaxSide
    /// a side, or found damaged while it is opened.
    static std::unique_ptr<ImageRows> open(Bytes file, std::string_view name);
    /// As open(), for a file of the package; a missing one gives null and a log line.
    static std::unique_ptr<ImageRows> load(const std::string& path);

    virtual ~ImageRows() = default;
    ImageRows(const ImageRows&) = delete;
    ImageRows& operator=(const ImageRows&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Fills `row`, which must hold width() pixels, with the next row. False, with a log line, where the data turns
    /// out damaged; false in silence once every row has been read.
    bool next(std::span<ColorRGBA> row);

protected:
    ImageRows(int width, int height, std::string_view name) : width_(width), height_(height), name_(name) {}

    /// Fills a row of width() pixels with the next one; false with the reason where the data is damaged.
    virtual bool read(std::span<ColorRGBA> row, const char*& reason) = 0;

private:
    int width_ = 0;
    int height_ = 0;
    int rowsRead_ = 0;
    std::string name_;
};

} // namespace engine
