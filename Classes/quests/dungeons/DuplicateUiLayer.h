// The layer of the dungeon list.
#pragma once

#include "ui/layout/UiLayer.h"

#include <string>

class DuplicateUiLayer : public UiLayer {
public:
    static constexpr int kNoSelection = -1;

    Selectors selectors() override;
    void onNodeLoaded() override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    /// The colour is not applied; a missing label is an error line.
    void setString(int tag, const std::string& text, Color color);
    void setString(int tag, int value, Color color);
    /// "a/b".
    void setString(int tag, int a, int b, Color color);
    void setHtml(int tag, const std::string& markup);

    /// Puts the entry at that position in the middle, the others smaller with their distance from it.
    void set_seleItem(int position);
    int selected() const { return selected_; }
    Rect challengeButtonRect() const;

private:
    void updeteDec();
    void onTopBtn();
    void onDowBtn();
    void onTiaoZhanBtn();
    static void onVipBtn();

    Node* carousel() const;
    int entryCount() const;

    int selected_ = kNoSelection;
    Vec2 touchPoint_{};
};
