// One attribute of a node in a layout file, as a loader sees it.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteFrame;

/// Reading the value as a kind that it is not gives a neutral result and fails the layout, so loaders need not check.
class LayoutProperty {
public:
    /// `file` is the one in which the attribute is written; `parentSize` is what percentages refer to.
    LayoutProperty(std::string_view name, std::string_view text, std::string_view file, Size parentSize)
        : name_(name), text_(text), file_(file), parentSize_(parentSize) {}

    std::string_view name() const { return name_; }
    std::string text() const { return std::string(text_); }

    int integer() const;
    float number() const;
    bool flag() const;
    Color color() const;
    Vec2 pair() const;
    /// A pair whose numbers may be percentages of the parent's size.
    Vec2 lengths() const;
    Size size() const;
    /// The numbers of a list separated by blanks or commas.
    std::vector<float> numbers() const;
    /// The value as a path from the resource root.
    std::string path() const;
    /// The cached frame of that name; null, with an error line, when there is none.
    SpriteFrame* frame() const;

    /// The value that the text names: `property.choice<Side>({{"left", Side::Left}, {"right", Side::Right}})`.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [word, value] : choices) {
            if (word == text_)
                return value;
        }
        reject();
        return choices.begin()->second;
    }

    /// Marks the value as unusable.
    void reject() const { rejected_ = true; }
    bool isRejected() const { return rejected_; }

private:
    std::string_view name_;
    std::string_view text_;
    std::string_view file_;
    Size parentSize_;
    mutable bool rejected_ = false;
};

} // namespace engine
