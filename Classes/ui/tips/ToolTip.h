// The one-line strip in the middle of the screen that reports errors and results. Tips.h has the short forms.
#pragma once

#include "foundation/EngineNames.h"

#include <deque>
#include <string>

class MarkupLabel;

namespace engine {
class NineSliceSprite;
}

class ToolTip : public engine::Object {
public:
    struct TipText {
        std::string text;
        float seconds = 0;
        bool background = true;
    };

    static ToolTip* getInstance();

    ToolTip();

    /// Queues a plain text, unless it equals the last one in the queue.
    void push(const std::string& text, int seconds, bool background);
    /// Shows a text at once, until something hides or replaces it.
    void show(const std::string& text, int seconds, bool background);
    void hide();
    void setPosition(Vec2 position);
    /// Drops the queue.
    void closeString();

    /// The text that is showing first, then those that wait.
    const std::deque<TipText>& queue() const { return queue_; }

private:
    void runText();
    void timeCallback();

    Ref<Node> strip_;
    engine::NineSliceSprite* background_ = nullptr;
    MarkupLabel* label_ = nullptr;
    std::deque<TipText> queue_;
};
