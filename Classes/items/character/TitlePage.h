// The part of the attribute window in which the player reads about titles and chooses the one to wear.
#pragma once

#include "ui/lists/VerticalList.h"

class MarkupLabel;

namespace engine {
class Button;
class RichLabel;
} // namespace engine

class RoleTitleListItem : public ListItem {
public:
    RoleTitleListItem(int titleId, const std::string& name);

    int titleId() const { return titleId_; }
    Size getContentSize() const override;
    void onSelectChanged(bool selected) override;

private:
    int titleId_;
    Ref<MarkupLabel> label_;
};

/// A member of the window's layer, whose children it fills.
class TitlePage {
public:
    void attach(Node& window);
    /// Lists the titles of the player's class again; the selection keeps its place in the list.
    void setupTitle();
    void wearSelected() const;

    Node* listArea() const { return listArea_; }
    void selectRowUnder(const engine::Touch& touch);

private:
    void setSelectTitle(int titleId);

    VerticalList<RoleTitleListItem> list_;
    Node* listArea_ = nullptr;
    Node* wornName_ = nullptr;
    engine::RichLabel* description_ = nullptr;
    engine::RichLabel* property_ = nullptr;
    engine::RichLabel* condition_ = nullptr;
    engine::Button* useButton_ = nullptr;
};
