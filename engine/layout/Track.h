// The course of one property of one node through a timeline.
#pragma once

#include "core/Object.h"
#include "layout/LayoutElement.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

class Node;
class SpriteFrame;

class Track {
public:
    /// The value of any property that glides, or a frame.
    struct Value {
        glm::vec3 numbers{0};
        Ref<SpriteFrame> frame;
    };

    /// From one attribute of a `track` element; nothing, with an error line, when it cannot be read.
    static std::optional<Track> read(const LayoutAttribute& attribute, Node& node, Size parentSize);

    /// The time of the last key.
    float length() const { return keys_.back().time; }

    /// Gives the node the value that the track has at that time.
    void show(float time) const;

private:
    struct Channel;
    using Easing = float (*)(float progress);

    struct Key {
        float time = 0;
        Value value;
        /// Shapes the way from the previous key to this one.
        Easing easing = nullptr;
    };

    static const Channel* findChannel(std::string_view name);
    bool addKey(std::string_view text, const LayoutAttribute& attribute, Size parentSize);

    Weak<Node> node_;
    const Channel* channel_ = nullptr;
    std::vector<Key> keys_;
};

} // namespace engine
