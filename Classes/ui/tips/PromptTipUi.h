// The small fading lines at the left edge of the world that report gains.
#pragma once

#include "foundation/EngineNames.h"

#include <deque>
#include <string>

class PromptTipUi : public engine::Object {
public:
    static PromptTipUi* getInstance();

    PromptTipUi();

    /// Queues a plain text. Every line fades over the same time, whatever `seconds` says.
    void push(const std::string& text, int seconds = 0);

private:
    void runText();
    /// Shows the next waiting prompt, twice a second while the holder is in the world.
    void push_Update(float seconds);
    void timeCallback(Node* line);
    void pop_chide(Node* line);

    Ref<Node> holder_;
    std::deque<std::string> queue_;
    /// Oldest first.
    std::deque<Node*> lines_;
};
