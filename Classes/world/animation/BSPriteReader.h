// Reads an animation file (docs/formats/animations.md) into tables, and builds its animations from them.
#pragma once

#include "foundation/EngineNames.h"
#include "world/animation/AnimationTypes.h"
#include "world/animation/BSAnimate.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}
class BSAnimation;
class FileInputStream;

/// The z-orders that a weapon or wing takes in front of the body and behind it.
struct LayerOrder {
    int front;
    int back;
};

class BSPriteReader {
public:
    static constexpr uint16_t kFirstAnimationId = 0x3000;

    /// What a short file lacks reads as zeros. A missing file is an error line, and has no animations.
    explicit BSPriteReader(const std::string& path);

    const std::string& path() const { return path_; }

    /// In ascending order.
    std::vector<uint16_t> animationIds() const;

    /// In seconds; 0 for an id that the file lacks.
    float duration(uint16_t animationId) const;

    /// Gives the actions the durations of the animations `ids`, and keeps them until the picture is ready.
    void addAnimatList(const AnimateList& list, const std::vector<uint16_t>& ids);
    const std::vector<AnimateList>& waitingLists() const { return waitingLists_; }

    /// Hands over the encoded picture, which is empty if the file has none that can be decoded.
    Bytes takeSheet() { return std::move(sheet_); }

    /// Null for an id that the file lacks, and for an animation with a step that has no picture. The file's picture
    /// lies in `sheet` with its top left corner at the pixel `origin`.
    Ref<BSAnimation> buildAnimation(uint16_t animationId, engine::Texture& sheet, Vec2 origin, LayerOrder order) const;

private:
    /// The first part of a frame: no other is drawn.
    struct Part {
        uint16_t moduleId = 0;
        Vec2 offset{0, 0};
    };

    struct Step {
        uint16_t frameId = 0;
        uint16_t tenths = 0;
        Vec2 offset{0, 0};
        bool inFront = false;
    };

    void readModules(FileInputStream& file);
    void readFrames(FileInputStream& file);
    void readAnimations(FileInputStream& file);
    void readImages(FileInputStream& file);
    Ref<SpriteFrame> buildFrame(const Step& step, engine::Texture& sheet, Vec2 origin) const;

    std::string path_;
    std::map<uint16_t, Rect> modules_;
    std::map<uint16_t, std::optional<Part>> frames_;
    std::map<uint16_t, std::vector<Step>> animations_;
    Bytes sheet_;
    std::vector<AnimateList> waitingLists_;
};
