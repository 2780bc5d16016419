// The screen for downloading resources. It covers the current scene for as long as the object lives.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/widgets/ProgressBar.h"

#include <optional>
#include <string>

class ResLoading {
public:
    ResLoading();
    ResLoading(const ResLoading&) = delete;
    ResLoading& operator=(const ResLoading&) = delete;
    ~ResLoading() { destory(); }

    /// Shows the bytes done on the bar, after the text; with both numbers 0, the text alone.
    void setValue(int done, int total, const std::string& text);
    void destory();

private:
    void addBar();

    Ref<Node> layer_;
    Ref<Sprite> barBack_;
    Ref<MarkupLabel> label_;
    std::optional<ProgressBar> bar_;
};
