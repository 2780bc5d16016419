/*
 * Reads a whole animation file in its constructor: modules, which are rectangles in the sheet,
 * then frames, animations and packed pictures. These tables refer to each other by id, and the ids
 * are resolved only when an animation is built, once the sheet is a texture. Until then, the
 * reader gives out durations and keeps the lists of actions that wait. For a missing file it logs
 * an error and reads nothing.
 */
#include "world/animation/BSPriteReader.h"

#include "foundation/pack/FileInputStream.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"
#include "world/animation/BSAnimation.h"

namespace {

constexpr float kSecondsPerTenth = 0.1F;
constexpr uint8_t kInFrontFlag = 1;
constexpr uint8_t kLastImageKind = 1; ///< 0 is PNG, 1 is JPEG.

/// Reads a count, and then calls `readRecord` so many times or until the file ends.
template <class ReadRecord>
void readRecords(FileInputStream& file, ReadRecord readRecord) {
    // The end of the file is tested only between records, so a count of 5 with data for 3 stops
    // after the third.
    for (int count = file.readU16(); count > 0 && file.remaining() > 0; --count)
        readRecord();
}

/// The file counts y downwards.
Vec2 readOffset(FileInputStream& file) {
    // The two reads are separate statements because their order matters: right comes first in the
    // file.
    const int16_t right = file.readS16();
    const int16_t down = file.readS16();
    return {right, -down};
}

} // namespace

BSPriteReader::BSPriteReader(const std::string& path) : path_(path) {
    FileInputStream file(path);
    if (file.size() == 0) {
        logError("Missing animation file {}", path);
        return;
    }
    // The sections follow each other without any index, so each must be read to its end, in this
    // order, before the next.
    readModules(file);
    readFrames(file);
    readAnimations(file);
    readImages(file);
}

void BSPriteReader::readModules(FileInputStream& file) {
    readRecords(file, [&] {
        Rect& module = modules_[file.readU16()];
        // This value and the next are not used, but must be read to reach the rectangle.
        file.readU8();
        file.readU16();
        for (float* measure : {&module.x, &module.y, &module.width, &module.height})
            *measure = file.readU16();
    });
}

void BSPriteReader::readFrames(FileInputStream& file) {
    readRecords(file, [&] {
        std::optional<Part>& firstPart = frames_[file.readU16()];
        // For an id that appears twice, the later record replaces the earlier one.
        firstPart.reset();
        readRecords(file, [&] {
            // Braces evaluate their contents from left to right, which keeps the reads in file
            // order; arguments in parentheses would not promise that.
            const Part part{file.readU16(), readOffset(file)};
            file.readU8();
            // Only the first part of a frame is kept. The others are still read, to reach the next
            // record.
            if (!firstPart)
                firstPart = part;
        });
    });
}

void BSPriteReader::readAnimations(FileInputStream& file) {
    readRecords(file, [&] {
        std::vector<Step>& steps = animations_[file.readU16()];
        steps.clear();
        readRecords(file, [&] {
            steps.push_back({file.readU16(), file.readU16(), readOffset(file), file.readU8() == kInFrontFlag});
        });
    });
}

void BSPriteReader::readImages(FileInputStream& file) {
    std::optional<uint16_t> firstId;
    uint8_t firstKind = 0;
    readRecords(file, [&] {
        const uint16_t id = file.readU16();
        const uint8_t kind = file.readU8();
        const uint32_t announcedSize = file.readU32();
        // The announced size is cut to what the file still holds, so a size of 5000 with 1200
        // bytes left allocates and reads 1200.
        Bytes image(std::min(announcedSize, file.remaining()));
        file.readBlock(image.data(), static_cast<uint32_t>(image.size()));
        // Keeps the picture with the lowest id; of two with the same id, the later one wins.
        if (!firstId || id <= *firstId) {
            firstId = id;
            firstKind = kind;
            sheet_ = std::move(image);
        }
    });
    ensure(firstId.value_or(0) == 0);
    // A picture of another kind is dropped, and the cache then treats the file like one without a
    // picture.
    if (firstKind > kLastImageKind)
        sheet_.clear();
    if (sheet_.empty())
        logError("Animation file {} has no picture", path_);
}

std::vector<uint16_t> BSPriteReader::animationIds() const {
    std::vector<uint16_t> ids;
    for (const auto& [id, steps] : animations_)
        ids.push_back(id);
    return ids;
}

// An unknown id gives 0. Steps of 1 and 2 tenths give 0.3 seconds.
float BSPriteReader::duration(uint16_t animationId) const {
    float seconds = 0;
    if (const auto animation = animations_.find(animationId); animation != animations_.end()) {
        for (const Step& step : animation->second)
            seconds += step.tenths * kSecondsPerTenth;
    }
    return seconds;
}

void BSPriteReader::addAnimatList(const AnimateList& list, const std::vector<uint16_t>& ids) {
    // Actions beyond the last id keep their duration, but the whole list is stored, since it is
    // filled by position later.
    for (size_t i = 0; i < std::min(list.size(), ids.size()); ++i) {
        if (list[i])
            list[i]->setDuration(duration(ids[i]));
    }
    waitingLists_.push_back(list);
}

Ref<BSAnimation> BSPriteReader::buildAnimation(uint16_t animationId, engine::Texture& sheet, Vec2 origin,
                                               LayerOrder order) const {
    const auto steps = animations_.find(animationId);
    if (steps == animations_.end())
        return nullptr;
    Ref<BSAnimation> animation = BSAnimation::create();
    for (const Step& step : steps->second) {
        const Ref<SpriteFrame> frame = buildFrame(step, sheet, origin);
        if (!frame) {
            logError("Animation {:#x} of {} has no picture for frame {}", animationId, path_, step.frameId);
            // One missing frame gives up the whole animation, because leaving the frame out would
            // shorten it against the duration already given to waiting actions.
            return nullptr;
        }
        animation->addSpriteFrame(frame, step.tenths * kSecondsPerTenth, step.inFront ? order.front : order.back);
    }
    return animation;
}

Ref<SpriteFrame> BSPriteReader::buildFrame(const Step& step, engine::Texture& sheet, Vec2 origin) const {
    const auto frame = frames_.find(step.frameId);
    if (frame == frames_.end() || !frame->second)
        return nullptr;
    const auto module = modules_.find(frame->second->moduleId);
    if (module == modules_.end())
        return nullptr;
    // The file measures in the sheet's pixels, a sprite frame in points.
    const float points = 1 / sheet.density();
    // The origin moves the module to where the sheet lies in its page. At density 2, an origin of
    // (100, 50) and a module at (10, 20) of 64 by 32 pixels give (55, 35) and 32 by 16 points.
    const Rect area = Rect::at((origin + module->second.origin()) * points, module->second.size() * points);
    // The part's offset in its frame and the step's own offset add up, both with y already turned
    // upwards.
    return SpriteFrame::create(&sheet, area, (frame->second->offset + step.offset) * points, area.size());
}
