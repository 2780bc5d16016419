#include "world/map/MiniMapGenerate.h"

#include "render/Image.h"
#include "render/RenderTexture.h"
#include "tilemap/TileLayer.h"
#include "world/map/GenerateNode.h"

#include <bit>
#include <cmath>
#include <memory>

namespace {

constexpr engine::ColorRGBA kClearColor{43, 43, 43, 0};
/// One for each set of open corners.
constexpr int kTileKinds = CornerGrid::kAllCornersOpen + 1;
/// Beyond this many cells a run that ends on a whole pixel is not looked for.
constexpr int kMostCellsInARun = 16;
/// How near to a whole pixel a run of cells must end.
constexpr float kWholePixelTolerance = 1e-3F;
/// How near to a pixel's centre a cell's edge may lie while it stays clear which cell the pixel shows.
constexpr float kLeastDistanceToCentre = 0.01F;

/// Small maps get more pixels to the point, for dense screens and for the map window, which magnifies them.
float densityFor(Size size) {
    constexpr float kFinest = 4;
    constexpr float kMostPixelsASide = 1024;
    float density = kFinest;
    while (density > 1 && std::max(size.width, size.height) * density > kMostPixelsASide)
        density /= 2;
    return density;
}

/// The open corners of every cell, row by row from the bottom: a corner is open where its tile of the layer is empty,
/// as GenerateNode opens them.
std::vector<uint8_t> openCornersOf(const engine::TileLayer& layer) {
    const int columns = layer.columns();
    const int rows = layer.rows();
    const auto isOpen = [&](int column, int row) {
        return column < columns && row < rows && layer.tileAt(column, rows - 1 - row) == 0;
    };
    std::vector<uint8_t> corners(static_cast<size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            uint8_t& cell = corners[static_cast<size_t>(row) * columns + column];
            cell |= isOpen(column, row) ? CornerGrid::kLowerLeft : 0;
            cell |= isOpen(column + 1, row) ? CornerGrid::kLowerRight : 0;
            cell |= isOpen(column, row + 1) ? CornerGrid::kUpperLeft : 0;
            cell |= isOpen(column + 1, row + 1) ? CornerGrid::kUpperRight : 0;
        }
    }
    return corners;
}

/// The fewest cells that end on a whole pixel with none of their edges near a pixel's centre, so that every run of
/// so many cells falls on the pixels alike; 0 if there is no such run.
int cellsInARun(float cellPixels) {
    for (int cells = 1; cells <= kMostCellsInARun; ++cells) {
        const float pixels = static_cast<float>(cells) * cellPixels;
        if (std::abs(pixels - std::round(pixels)) > kWholePixelTolerance)
            continue;
        for (int edge = 1; edge < cells; ++edge) {
            const float at = static_cast<float>(edge) * cellPixels;
            if (std::abs(at - std::floor(at) - 0.5F) < kLeastDistanceToCentre)
                return 0;
        }
        return cells;
    }
    return 0;
}

/// Every cell of the grid drawn by GL, for a scale at which no run of cells repeats.
Ref<engine::Texture> drawEveryCell(const std::vector<uint8_t>& corners, int columns, int rows, float scale, Size size,
                                   float density) {
    const Ref<GenerateNode> cells = GenerateNode::create(scale);
    if (!cells->setCellCount(columns, rows))
        return nullptr;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells->setCorners(column, row, corners[static_cast<size_t>(row) * columns + column]);
    }
    const auto target = engine::RenderTexture::create(size, density);
    if (!target)
        return nullptr;
    target->render(*cells, kClearColor);
    return target->texture();
}

/// What the picture is put together from: a run of cells of each kind as GL draws them, with one of nothing drawn
/// beside them, and the open corners of every cell. It is far smaller than the picture, which is made again from it
/// after a lost context rather than kept.
struct CellRuns {
    engine::Image samples;
    std::vector<uint8_t> corners;
    int columns = 0;
    int rows = 0;
    int runPixels = 0;
    float cellPixels = 0;
};

/// A pixel shows the one cell in which its centre lies, and where that centre lies in it repeats from run to run of
/// cells, so a run of cells of one kind holds every pixel that any cell of that kind can show.
engine::Image assemble(const CellRuns& runs, int width, int height) {
    const engine::ColorRGBA cleared = runs.samples.pixel(runs.runPixels * kTileKinds, 0);
    const auto cellAt = [&runs](int pixel) {
        return static_cast<int>(std::floor((static_cast<float>(pixel) + 0.5F) / runs.cellPixels));
    };
    engine::Image image(width, height);
    std::vector<int> columnOf(image.width());
    for (int x = 0; x < image.width(); ++x)
        columnOf[x] = cellAt(x);
    for (int y = 0; y < image.height(); ++y) {
        const int row = cellAt(y);
        const std::span<const engine::ColorRGBA> sampleRow = runs.samples.pixels().subspan(
            static_cast<size_t>(y % runs.runPixels) * runs.samples.width(), runs.samples.width());
        const std::span<engine::ColorRGBA> pixels = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            const int column = columnOf[x];
            pixels[x] =
                row < runs.rows && column < runs.columns
                    ? sampleRow[runs.corners[static_cast<size_t>(row) * runs.columns + column] * runs.runPixels +
                                x % runs.runPixels]
                    : cleared;
        }
    }
    return image;
}

/// The same picture as drawEveryCell() gives, put together from a sample that GL draws of each kind of cell.
Ref<engine::Texture> assembleFromRuns(std::vector<uint8_t> corners, int columns, int rows, float scale, Size size,
                                      float density, int run) {
    const float cellPixels = GenerateNode::kCellSide * scale * density;
    const int runPixels = static_cast<int>(std::round(static_cast<float>(run) * cellPixels));
    const Ref<GenerateNode> sample = GenerateNode::create(scale);
    if (!sample->setCellCount(run * kTileKinds, run))
        return nullptr;
    for (int column = 0; column < run * kTileKinds; ++column) {
        for (int row = 0; row < run; ++row)
            sample->setCorners(column, row, static_cast<uint8_t>(column / run));
    }
    const Size sampleSize{static_cast<float>(runPixels * (kTileKinds + 1)) / density,
                          static_cast<float>(runPixels) / density};
    const auto target = engine::RenderTexture::create(sampleSize, density);
    if (!target)
        return nullptr;
    target->render(*sample, kClearColor);
    engine::Texture& drawn = *target->texture();
    const auto runs = std::make_shared<const CellRuns>(CellRuns{
        .samples = drawn.copyPixels({0, 0, drawn.pixelWidth(), drawn.pixelHeight()}),
        .corners = std::move(corners),
        .columns = columns,
        .rows = rows,
        .runPixels = runPixels,
        .cellPixels = cellPixels,
    });
    const int width = static_cast<int>(std::round(size.width * density));
    const int height = static_cast<int>(std::round(size.height * density));
    Ref<engine::Texture> texture = engine::Texture::create(assemble(*runs, width, height));
    texture->setDensity(density);
    texture->setSource({[runs, width, height] { return std::optional(assemble(*runs, width, height)); }});
    return texture;
}

} // namespace

void MiniMapGenerate::setTMXLayer(const engine::TileLayer* layer, float scale, bool powerOfTwo) {
    if (!layer)
        return;
    const int columns = layer->columns();
    const int rows = layer->rows();
    if (!ensure(columns > 0 && rows > 0))
        return;
    std::vector<uint8_t> corners = openCornersOf(*layer);

    const Size picture = Size{columns * GenerateNode::kCellSide, rows * GenerateNode::kCellSide} * scale;
    const auto sideFor = [powerOfTwo](float length) {
        const int whole = static_cast<int>(length);
        return static_cast<float>(powerOfTwo ? converToPOT(whole) : whole);
    };
    const Size size{sideFor(picture.width), sideFor(picture.height)};
    texture_.reset();
    const float density = densityFor(size);
    // A picture too large for a texture is left to the render texture to refuse with its line.
    const bool fits = std::min(size.width, size.height) * density >= 1 &&
                      std::max(size.width, size.height) * density <= engine::Image::kMaxSide;
    const int run = fits ? cellsInARun(GenerateNode::kCellSide * scale * density) : 0;
    texture_ = run > 0 ? assembleFromRuns(std::move(corners), columns, rows, scale, size, density, run)
                       : drawEveryCell(corners, columns, rows, scale, size, density);
    if (!texture_)
        return;
    rect_ = Rect::at({0, 0}, picture);
    if (powerOfTwo) {
        texture_->setFilter(engine::TextureFilter::Linear);
        texture_->setWrap(engine::TextureWrap::Repeat);
    }
}

engine::Texture* MiniMapGenerate::getTexture() const {
    return texture_;
}

int MiniMapGenerate::converToPOT(int n) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 2))));
}
