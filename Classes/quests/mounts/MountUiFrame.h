// The layer of the mount window.
#pragma once

#include "ui/layout/UiLayer.h"
#include "ui/widgets/ProgressBar.h"

#include <array>

class CheckButton;

namespace engine {
class RichLabel;
}

class MountUiFrame : public UiLayer {
public:
    static constexpr int kGradeCount = 5;
    static constexpr int kLevelsPerGrade = 4;

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;

    void updateData();
    /// Grade 0 to 4.
    void selectRideData(int grade);
    Rect levelUpButtonRect() const;

private:
    struct Row;

    void setRideData(Node* panel, int64_t row, bool coloured);
    void showStars(int lit);
    void showRaising(bool shown);
    /// Returns the panel to where the layout put it, or centres it in the main panel.
    void placeCurrentPanel(bool centred);

    void togGold();
    void togLqpy();
    void togQmjb();
    void togYjjc();
    void raiseAsking(const char* skipKey, int questionText, void (MountUiFrame::*raise)());
    void onRideBtnPressed();
    void onUnloadBtnPressed();
    void onAuraChecked(bool shown);

    Node* main_ = nullptr;
    Node* current_ = nullptr;
    Node* next_ = nullptr;
    Vec2 currentPlace_;
    ProgressBar bar_;
    std::array<bool, kGradeCount> unlocked_{};
};
