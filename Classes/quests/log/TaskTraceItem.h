// One quest's line in the tracker.
#pragma once

#include "quests/log/QuestTypes.h"
#include "ui/lists/ListItem.h"

#include <optional>

namespace engine {
class RichLabel;
}

/// The backgrounds of the lines of both of the tracker's tabs.
inline constexpr auto kTraceLineFrame = "tasktraceui_Trace_select";
inline constexpr auto kTraceSelectedLineFrame = "tasktraceui_GroupPlayer_seletct";

class TaskTraceItem : public ListItem {
public:
    TaskTraceItem();

    /// `kind` chooses the word after the title. A negative count leaves the objective as it is.
    void setData(QuestId qid, const std::string& title, const std::optional<std::string>& objective, int count,
                 QuestState kind, float width);
    /// The same with the title and the objective that the line has.
    void redraw(int count, QuestState kind, float width);

    QuestId questId() const { return qid_; }
    /// On the screen.
    Rect highlightRect() const;

    Size getContentSize() const override;
    void onSelectChanged(bool selected) override;
    void onHTMLClicked(int linkId) const;

    /// Puts the count in the place of the first "%d", and cuts the result to the length of a line.
    static std::string formatObjective(const std::string& objective, int count);

private:
    void fitHighlight();

    QuestId qid_ = kNoQuest;
    std::string title_;
    std::string objective_;
    Size size_;
    Ref<Sprite> highlight_;
    Ref<engine::RichLabel> label_;
};
