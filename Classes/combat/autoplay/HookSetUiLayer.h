// The controls of the settings window. Each writes its setting at once; the file is written when the window closes.
#pragma once

#include "combat/autoplay/HookSettings.h"
#include "combat/autoplay/StuffCheckItem.h"
#include "ui/layout/UiLayer.h"
#include "ui/lists/VerticalList.h"
#include "ui/widgets/SliderControl.h"

#include <array>
#include <functional>

// Declares the layer that ties one role's settings to check boxes, sliders and a potion picker.
// The set-up methods prepare the controls, and the show methods bring texts and visibility into
// line with the values. Potion rules are handled by reference, one threshold slider to a rule, and
// a single picker serves them all through the rule it currently points to.
class HookSetUi;
struct PotionRule;

class HookSetUiLayer : public UiLayer {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    Rect getUseButton() const;
    Rect getItemPos() const;

private:
    // Sizes thresholdSliders_, so it has to match the number of potion rules that are given a
    // slider.
    static constexpr size_t kPotionRuleCount = 3;

    void setUpGameSettings();
    void setUpSlider(SliderControl& slider, int tag, float position);
    void setUpRange();
    void setUpThreshold(SliderControl& slider, const PotionRule& rule);
    void setUpPickKinds();
    void setUpAbout();
    void connectCheck(Node* parent, int tag, bool checked, std::function<void(bool)> onChange);

    void showRange();
    void showThreshold(const PotionRule& rule);
    void showPotionNames();
    void showPickKinds(bool shown);
    // The layer remembers a rule only as a bare pointer, pickerRule_, so a rule handed to the
    // picker has to outlive its use there.
    void openPicker(const PotionRule& rule);
    void choosePotion(StuffCheckItem& row);
    // The null test comes first because picker_ is null until the layout has supplied it.
    bool isPickerShown() const { return picker_ && picker_->isVisible(); }

    HookSetUi* settings_ = nullptr;
    Node* frame_ = nullptr;
    Node* picker_ = nullptr;
    Node* pickKinds_ = nullptr;
    SliderControl rangeSlider_;
    std::array<SliderControl, kPotionRuleCount> thresholdSliders_;
    VerticalList<StuffCheckItem> potions_;
    /// The rule whose potion the picker chooses.
    const PotionRule* pickerRule_ = nullptr;
};
