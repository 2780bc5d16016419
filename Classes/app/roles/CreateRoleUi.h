// The creation screen: a class, a sex and a name.
#pragma once

#include "app/roles/RoleInfo.h"
#include "ui/layout/UiLayer.h"
#include "ui/text/MarkupTextField.h"

class TouchNode;

class CreateRoleUi : public UiLayer, public MarkupTextFieldDelegate {
public:
    /// Why a timeline runs, and so what follows it.
    enum class Purpose { Start = -1, Created = 1, Back = 2 };

    EClassType chosenClass() const { return class_; }
    ESex chosenSex() const { return sex_; }
    std::string name() const;
    void setName(const std::string& name);

    /// Until the timeline has ended, only the class choices respond.
    void runTimeline(Purpose purpose);
    /// Enables the create button exactly when there is a name.
    void updateBtn();

    Selectors selectors() override;
    void onNodeLoaded() override;
    bool ccTouchBegan(const Touch& touch) override;
    bool onTextFieldAttachWithIME(MarkupTextField*) override;
    bool onTextFieldDetachWithIME(MarkupTextField*) override;

private:
    void addIntroduction();
    void showChoice();
    void chooseSex(ESex sex);
    void onTimelineEnded();

    void onClassTouched(TouchNode* choice, bool);
    void onRandNameBtn();
    void onCreateRoleBtn();
    void onFanHuiBtn();

    EClassType class_ = kClassWarrior;
    ESex sex_ = kSexMale;
    Ref<MarkupTextField> nameField_;
    Ref<RichLabel> introduction_;
    Purpose purpose_ = Purpose::Start;
    bool buttonsEnabled_ = true;
};
