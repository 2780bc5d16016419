/*
 * Shows the local player's attributes, bars and titles. Loading the layer looks up its nodes and
 * fills it once; after that the window passes updateAttr() and setupTitle() on to the layer, and
 * updateAttr() reads the player afresh each time. The value labels are found by tag on each
 * refresh. Titles are left to a TitlePage, which also gets the button presses and taps meant for
 * them.
 */
#include "items/character/RoleAttrUi.h"

#include "items/character/CharacterCard.h"
#include "items/character/TitlePage.h"
#include "ui/WindowKit.h"
#include "ui/widgets/ProgressBar.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

enum Tag : int {
    kTagPortrait,
    kTagName,
    kTagClass,
    kTagLevel,
    kTagHpBar,
    kTagMpBar,
    kTagExpBar,
    kTagDamage,
    kTagSpeed = 31,
    kTagPropertyPanel = 200,
    kTagRebirthMark,
};

struct AttributeLabel {
    int tag;
    eRoleAttribute attribute;
};
// Pairs the tag of a label in the layout with the attribute it shows, so another plain attribute
// needs only a row here. Damage and speed are shown separately, as neither is read from a single
// attribute.
constexpr AttributeLabel kAttributeLabels[] = {
    {8, kAttrStrength},    {9, kAttrAgility},  {10, kAttrSpirit},       {11, kAttrPhysique},     {12, kAttrHpRecovery},
    {13, kAttrMpRecovery}, {15, kAttrPkValue}, {16, kAttrOuterDefense}, {17, kAttrInnerDefense}, {18, kAttrCritical},
    {19, kAttrToughness},  {20, kAttrHit},     {21, kAttrDodge},        {23, kAttrAttackSpeed},  {24, kAttrCastSpeed},
};

// The attack is added to both ends: damage of 10 to 20 with an attack of 50 reads "60 - 70". The
// 64-bit attack makes both sums 64-bit as well.
std::string damageRangeOf(const Player& player) {
    const int64_t attack = player.getAttribute(kAttrAttack);
    return fmt::format("{} - {}", player.getAttribute(kAttrMinDamage) + attack,
                       player.getAttribute(kAttrMaxDamage) + attack);
}

} // namespace

class RoleAttrUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onPropertyBtnPressed", &RoleAttrUiLayer::togglePropertyPanel},
                {"onActivityBtnPressed", [this] { titles_.wearSelected(); }}};
    }

    void onNodeLoaded() override {
        centerInTabFrame();
        // The bars and the title page need their nodes before updateAttr() and setupTitle() below
        // use them.
        hpBar_.replaceSprite(child<Sprite>(kTagHpBar), true);
        mpBar_.replaceSprite(child<Sprite>(kTagMpBar), true);
        expBar_.replaceSprite(child<Sprite>(kTagExpBar), true);
        propertyPanel_ = child(kTagPropertyPanel);
        titles_.attach(*this);
        updateAttr();
        setupTitle();
        swallowTouches();
    }

    void updateAttr() {
        const LocalPlayer* player = localPlayer();
        if (!player)
            return;
        // A rebirth level above 0 changes the source of the experience, the colour of the values
        // and the portrait's effect.
        const bool reborn = player->get_nleveEx() > 0;
        setLabelString(child(kTagName), player->getNameUtf8());
        if (reborn)
            showRebirthMark(child(kTagRebirthMark), child(kTagName));
        setLabelString(child(kTagClass), player->getProfessionString());
        setLabelString(child(kTagLevel), player->getShownLevel());
        hpBar_.setProgress(player->getAttribute(kAttrHp), player->getAttribute(kAttrMaxHp));
        mpBar_.setProgress(player->getAttribute(kAttrMp), player->getAttribute(kAttrMaxMp));
        // Either kind of experience is measured against the same curMaxExp.
        expBar_.setProgress(reborn ? player->getRebirthExp() : player->curExp, player->curMaxExp);
        showPortrait(child<Sprite>(kTagPortrait), player->getAttribute(kAttrClass), player->getAttribute(kAttrSex),
                     reborn);

        showValue(kTagDamage, damageRangeOf(*player), reborn);
        showValue(kTagSpeed, std::to_string(player->serverSpeed), reborn);
        for (const auto& [tag, attribute] : kAttributeLabels)
            showValue(tag, std::to_string(player->getAttribute(attribute)), reborn);
    }

    void setupTitle() { titles_.setupTitle(); }

    bool ccTouchBegan(const Touch& touch) override {
        if (propertyPanel_ && propertyPanel_->isVisible()) {
            // A touch inside keeps the panel open and one outside closes it. Neither is claimed,
            // so the title list doesn't react to the touch that closes the panel.
            propertyPanel_->setVisible(isTouchOnNodeContent(propertyPanel_, touch));
            return false;
        }
        return isTouchOnNodeContent(titles_.listArea(), touch);
    }

    void ccTouchEnded(const Touch& touch) override {
        // The touch must also end over the list, and a drag, being no tap, selects nothing.
        if (isTap(touch) && isTouchOnNodeContent(titles_.listArea(), touch))
            titles_.selectRowUnder(touch);
    }

private:
    void showValue(int tag, const std::string& text, bool reborn) {
        Node* label = child(tag);
        // Without a rebirth the label keeps the colour it has from the layout.
        if (label && reborn)
            label->setColor(kRebornColor);
        setLabelString(label, text);
    }

    void togglePropertyPanel() {
        if (propertyPanel_)
            propertyPanel_->setVisible(!propertyPanel_->isVisible());
    }

    ProgressBar hpBar_;
    ProgressBar mpBar_;
    ProgressBar expBar_;
    TitlePage titles_;
    Node* propertyPanel_ = nullptr;
};

Ref<Node> RoleAttrUi::openUi() {
    return loadLayout<RoleAttrUiLayer>("roleattrui");
}

void RoleAttrUi::updateAttr() {
    tellLayer(&RoleAttrUiLayer::updateAttr);
}

void RoleAttrUi::setupTitle() {
    tellLayer(&RoleAttrUiLayer::setupTitle);
}
