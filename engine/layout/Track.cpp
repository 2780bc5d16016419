/*
 * Reads the keys of one attribute and writes the value for a given time into its node. The
 * attribute's name picks a channel, whose read function turns a key's text into a Value and whose
 * write function hands a Value to the node. read() sets node and channel first, since adding keys
 * needs both; show() then finds the keys around a time and mixes them.
 */
#include "layout/Track.h"

#include "render/Sprite.h"
#include "text/TextScan.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

struct Track::Channel {
    std::string_view name;
    bool glides = true;
    Value (*read)(const LayoutProperty& property, const Node& node) = nullptr;
    void (*write)(Node& node, const Value& value) = nullptr;
};

namespace {

using Value = Track::Value;

float linear(float t) {
    return t;
}

float jump(float) {
    return 0;
}

// Goes from 0 to 1 but passes 1 on the way: t = 0.5 gives 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875.
// Mixed values can therefore lie beyond both keys.
float overshoot(float t) {
    constexpr float kStrength = 1.7F;
    const float left = t - 1;
    return 1 + left * left * ((kStrength + 1) * left + kStrength);
}

// The leading space belongs to each entry, so an easing counts only when it is set apart from the
// value before it.
constexpr std::pair<std::string_view, float (*)(float)> kEasings[] = {
    {" linear", linear},
    {" ease-in", [](float t) { return t * t; }},
    {" ease-out", [](float t) { return t * (2 - t); }},
    {" ease-in-out", [](float t) { return glm::smoothstep(0.0F, 1.0F, t); }},
    {" overshoot", overshoot},
    {" jump", jump},
};

Value readNumber(const LayoutProperty& property, const Node&) {
    return {glm::vec3(property.number())};
}

Value readPair(const LayoutProperty& property, const Node&) {
    return {{property.pair(), 0}};
}

Value readPosition(const LayoutProperty& property, const Node&) {
    return {{property.lengths(), 0}};
}

// The node's position is added once, at reading, so the keys hold absolute positions and moving
// the node later does not shift them.
Value readOffset(const LayoutProperty& property, const Node& node) {
    return {{node.position() + property.lengths(), 0}};
}

Value readFlag(const LayoutProperty& property, const Node&) {
    return {glm::vec3(property.flag() ? 1 : 0)};
}

Value readColor(const LayoutProperty& property, const Node&) {
    const Color color = property.color();
    return {{color.r, color.g, color.b}};
}

Value readFrame(const LayoutProperty& property, const Node& node) {
    // writeFrame() casts to Sprite without a test and relies on this rejection, which makes
    // addKey() fail and read() drop the track.
    if (!dynamic_cast<const Sprite*>(&node))
        property.reject();
    return {{}, property.frame()};
}

// An overshoot can leave the range, and converting such a float to uint8_t is undefined, so it is
// clamped first: -3 becomes 0.
uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp<float>(value, 0, kOpaque)));
}

void writePosition(Node& node, const Value& value) {
    node.setPosition(Vec2(value.numbers));
}

void writeColor(Node& node, const Value& value) {
    node.setColor({toByte(value.numbers.x), toByte(value.numbers.y), toByte(value.numbers.z)});
}

void writeFrame(Node& node, const Value& value) {
    auto& sprite = static_cast<Sprite&>(node);
    if (sprite.frame() != value.frame)
        sprite.setFrame(value.frame);
}

} // namespace

const Track::Channel* Track::findChannel(std::string_view name) {
    // Static, because tracks keep a pointer to their entry.
    static constexpr Channel kChannels[] = {
        {"pos", true, readPosition, writePosition},
        {"offset", true, readOffset, writePosition},
        {"scale", true, readPair, [](Node& node, const Value& value) { node.setScale(Vec2(value.numbers)); }},
        {"skew", true, readPair, [](Node& node, const Value& value) { node.setSkew(Vec2(value.numbers)); }},
        {"rotation", true, readNumber, [](Node& node, const Value& value) { node.setRotation(value.numbers.x); }},
        {"opacity", true, readNumber, [](Node& node, const Value& value) { node.setOpacity(toByte(value.numbers.x)); }},
        {"color", true, readColor, writeColor},
        {"visible", false, readFlag, [](Node& node, const Value& value) { node.setVisible(value.numbers.x != 0); }},
        {"frame", false, readFrame, writeFrame},
    };
    const Channel* found = std::ranges::find(kChannels, name, &Channel::name);
    return found == std::end(kChannels) ? nullptr : found;
}

std::optional<Track> Track::read(const LayoutAttribute& attribute, Node& node, Size parentSize) {
    Track track;
    track.node_ = &node;
    track.channel_ = findChannel(attribute.name);
    if (!track.channel_) {
        attribute.failAsUnknown();
        return std::nullopt;
    }
    const std::vector<std::string_view> keys = splitAt(attribute.value, ";");
    const auto add = [&](std::string_view key) { return track.addKey(key, attribute, parentSize); };
    // A track without keys must fail here, since length() and show() rely on there being at least
    // one.
    if (keys.empty() || !std::ranges::all_of(keys, add)) {
        attribute.failAsUnreadable();
        return std::nullopt;
    }
    return track;
}

bool Track::addKey(std::string_view text, const LayoutAttribute& attribute, Size parentSize) {
    const size_t colon = text.find(':');
    const std::optional<float> time = parseNumber(trimmed(text.substr(0, colon)));
    // Times start at 0 or later and may repeat but not fall, since show() needs them sorted. Two
    // keys at time 1 make a sudden step there.
    if (colon == text.npos || !time || *time < (keys_.empty() ? 0 : length()))
        return false;
    text.remove_prefix(colon + 1);

    Easing easing = linear;
    for (const auto& [word, function] : kEasings) {
        if (text.ends_with(word)) {
            text.remove_suffix(word.size());
            easing = function;
        }
    }
    const LayoutProperty property(attribute.name, trimmed(text), *attribute.place.file, parentSize);
    // A channel that does not glide jumps, whatever easing is written. A rejected value is stored
    // too, but read() then discards the whole track.
    keys_.push_back({*time, channel_->read(property, *node_), channel_->glides ? easing : jump});
    return !property.isRejected();
}

void Track::show(float time) const {
    if (!node_)
        return;
    // Finds the first key later than the time. With keys at 0, 1 and 3, time 2 lies between 1 and
    // 3 at progress 0.5. The divisor cannot be 0, as the next key is later than the time and the
    // previous one is not. Outside the keys, the nearest one's value holds.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key& previous = next == keys_.begin() ? *next : *std::prev(next);
    Value value = previous.value;
    if (next != keys_.begin() && next != keys_.end()) {
        const float progress = (time - previous.time) / (next->time - previous.time);
        value.numbers = glm::mix(value.numbers, next->value.numbers, next->easing(progress));
    }
    channel_->write(*node_, value);
}

} // namespace engine
