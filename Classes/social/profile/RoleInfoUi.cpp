/*
 * Fills the profile window of a role, lets the local player edit the own card in it, and turns
 * class, sex, rank and sign numbers into text. RoleInfoUi passes calls to its layer, which holds
 * one role id and reads from LocalPlayer and localCardSource() for the own role, or from
 * RemoteRoleStateMgr for another. An edit fetches the current card, replaces one field and hands
 * the whole card to localCardSource().change. The sign picker is a child frame that takes touches
 * for itself while it is open and is moved aside when it closes.
 */
#include "social/profile/RoleInfoUi.h"

#include "foundation/text/StringMgr.h"
#include "foundation/text/Utf.h"
#include "items/character/RoleUi.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "social/profile/ProfileTexts.h"
#include "ui/WindowKit.h"
#include "ui/dialogs/InputMessageBox.h"
#include "ui/dialogs/TextEditBox.h"
#include "ui/lists/VerticalList.h"
#include "ui/widgets/FrameSprite.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

using namespace profile_texts;

namespace {

enum LayerTag : int { kTagContent, kTagPicker };
enum PickerTag : int { kTagPickerList };
enum PickerRowTag : int { kTagRowLabel, kTagRowSprite };

/// The window that the title tab asks for; none is registered under it.
constexpr auto kUiTitles = static_cast<eWroldChildTag>(130);

/// The typed text is first cut to these many units, and then to the card's width.
constexpr size_t kAddressBufferUnits = 56;
constexpr size_t kSignatureBufferUnits = 50;
// One unit fewer than the field holds, so a full text still leaves its last unit free. The
// signature follows the same rule.
constexpr size_t kAddressUnitsKept = kCardAddressUnits - 1;
constexpr size_t kSignatureUnitsKept = kCardSignatureUnits - 1;
constexpr size_t kLabelBytes = 127;

constexpr int kSignCount = 12;
constexpr float kPickerRowX = 60;
constexpr int kPickerFontSize = 16;
constexpr Color kPickerTextColor{254, 248, 216};

/// The text cut to so many UTF-16 units, never inside a character.
template <size_t Units>
Utf16Field<Units> cutTo(const std::string& text, size_t bufferUnits, size_t kept) {
    std::u16string units = toUtf16(text);
    // The smallest of the three lengths wins. The text's own length is among them so that a short
    // text is not padded with zero units by resize().
    units.resize(std::min({units.size(), bufferUnits, kept}));
    return Utf16Field<Units>(toUtf8(units), Units);
}

std::string wideToUtf8(std::u16string_view name) {
    std::string text = toUtf8(name);
    if (text.size() > kLabelBytes)
        text.resize(kLabelBytes);
    return text;
}

bool isLocal(RoleId id) {
    return RoleManager::getInstance()->isLocal(id);
}

} // namespace

LocalCardSource& localCardSource() {
    // Made at the first call, so it does not depend on the order in which globals are initialised.
    // Until its functions are replaced, the defaults give a blank card and no spouse, and edits go
    // nowhere.
    static LocalCardSource source;
    return source;
}

std::string getRoleTypeStr(RoleType roleType) {
    switch (roleType) {
    case kWarriorMale:
    case kWarriorFemale:
        return uiText(kWarrior);
    case kMageMale:
    case kMageFemale:
        return uiText(kMage);
    case kAssassinMale:
    case kAssassinFemale:
        return uiText(kAssassin);
    default:
        return {};
    }
}

// Takes a class number, not a role type. A RoleType argument picks the overload above because it
// matches exactly; the same value passed as a plain int would land here and be looked up among the
// classes.
std::string getRoleTypeStr(int classType) {
    switch (classType) {
    case kClassWarrior:
        return uiText(kWarrior);
    case kClassMage:
        return uiText(kMage);
    case kClassAssassin:
        return uiText(kAssassin);
    default:
        return {};
    }
}

std::string getRoleSexStr(int sex) {
    // Any value other than the two known sexes gives an empty text.
    if (sex == kSexFemale)
        return kFemale;
    return sex == kSexMale ? kMale : "";
}

std::string getGuanzhiStr(int value) {
    // The first bracket whose upper bound is not exceeded wins, which relies on the table being in
    // ascending order. For example, 2000 is above 499 and 1999 but not above 4999, so it shows
    // text 64; 3051758 passes every bound and gets kHighestRank. Zero and negative values end in
    // the first bracket, whose text is the same as kNone.
    const auto bracket = std::ranges::find_if(kRankBrackets, [value](RankBracket step) { return value <= step.upTo; });
    return uiText(bracket == kRankBrackets.end() ? kHighestRank : bracket->textId);
}

std::string getXingzuoString(int constellation) {
    // Signs count from 1 and the table from 0. Sign 8 reads index 7 and shows text 59, while 0 and
    // 13 are outside the table and show kNone. The check must come before the subtraction is used
    // as an index.
    if (constellation < 1 || constellation > kSignCount)
        return uiText(kNone);
    return uiText(kConstellations[constellation - 1]);
}

/// One sign of the picker.
class XingzuoListItem : public ListItem {
public:
    XingzuoListItem() {
        sprite_ = Sprite::createWithFrameName("roleui_nbtn");
        sprite_->setAnchor({0.5F, 1});
        // With the anchor on its top edge the sprite hangs down from the row's origin, which is
        // why the label's y is minus half the sprite's height: that is the sprite's middle.
        sprite_->setPosition({kPickerRowX, 0});
        node()->addChild(sprite_, 0, kTagRowSprite);
        label_ = MarkupLabel::create();
        label_->setFontSize(kPickerFontSize);
        label_->setColor(kPickerTextColor);
        label_->setAnchor({0.5F, 0.5F});
        label_->setPosition({kPickerRowX, -sprite_->contentSize().height / 2});
        node()->addChild(label_, 1, kTagRowLabel);
        verticalMargin = 0;
        horizontalMargin = 0;
    }

    // Twice the x of the sprite and label, 120, so that both sit in the middle of the row.
    Size getContentSize() const override { return {2 * kPickerRowX, sprite_->contentSize().height}; }
    void onSelectChanged(bool selected) override { sprite_->setFrameName(selected ? "roleui_hbtn" : "roleui_nbtn"); }

    void setData(int constellation) {
        constellation_ = constellation;
        label_->setString(getXingzuoString(constellation));
    }
    int constellation() const { return constellation_; }

private:
    Ref<Sprite> sprite_;
    Ref<MarkupLabel> label_;
    // Zero is none of the signs; it stands only until setData() is called.
    int constellation_ = 0;
};

/// The list of the twelve signs, which takes every touch while it is shown.
class XingzuoListFrame : public FromLayout<FrameSprite> {
public:
    void onNodeLoaded() override {
        area_ = child(kTagPickerList);
        list_.showIn(area_);
    }

    bool isShown() const { return shown_; }

    void showFrame(bool show) {
        // Calls that change nothing stop here, so the list is not rebuilt while it is open.
        if (show == shown_)
            return;
        place(show);
        setTouchEnable(show);
        if (show)
            updateList();
    }

    bool ccTouchBegan(const Touch& touch) override {
        if (!isTouchOnNodeContent(this, touch)) {
            // Out of sight at once, but the touch stays this frame's until it ends, so that nothing under it moves.
            place(false);
            return true;
        }
        // Kept in the area's own coordinates, the same space in which ccTouchEnded() measures how
        // far the finger has moved.
        if (area_)
            touchStart_ = area_->toNodeSpace(touch.location);
        if (isTouchOnNodeContent(area_, touch))
            list_.onTouch(touch);
        return true;
    }

    void ccTouchEnded(const Touch& touch) override {
        // The touch began outside and has already moved the frame away. This is the second half of
        // closing: now that the touch is over, the frame stops taking touches.
        if (!shown_)
            return setTouchEnable(false);
        if (!area_ || !isTouchOnNodeContent(area_, touch))
            return;
        // A finger that has moved this far was dragging the list, so its release chooses nothing.
        if (glm::distance(area_->toNodeSpace(touch.location), touchStart_) >= kTapDistance)
            return;
        const XingzuoListItem* row = list_.onTouch(touch);
        if (!row)
            return;
        const int chosen = row->constellation();
        showFrame(false);
        // Starts from the card as the source has it now, so that the address and signature go back
        // unchanged along with the new sign.
        tagRoleSocialInfo card = localCardSource().card();
        // Choosing the current sign just closes the picker, without sending an edit.
        if (chosen == card.constellation)
            return;
        card.constellation = static_cast<uint8_t>(chosen);
        localCardSource().change(card);
    }

    void ccTouchCancelled(const Touch&) override {
        // A cancelled touch gets no ccTouchEnded(), so the hidden frame has to give up touches
        // here too. A frame still in view stays open.
        if (!shown_)
            setTouchEnable(false);
    }

private:
    void place(bool shown) {
        // Changes only the position and the flag, not whether touches are taken; showFrame() does
        // that. In a layer 960 wide the frame moves between x = 480 and x = -480.
        shown_ = shown;
        const Node* layer = parent();
        const Size size = layer ? layer->contentSize() : Size();
        setPosition({shown ? size.width / 2 : -size.width / 2, size.height / 2});
    }

    void updateList() {
        // Without this, every opening would add another twelve rows below the old ones.
        list_.clear();
        for (int sign = 1; sign <= kSignCount; ++sign)
            list_.emplaceItem()->setData(sign);
        list_.updateDisplay();
    }

    VerticalList<XingzuoListItem> list_;
    Node* area_ = nullptr;
    Vec2 touchStart_{};
    // Starts as true so that the layer's first showFrame(false) is not skipped as no change; that
    // call moves the frame aside and turns its touches off.
    bool shown_ = true;
};

class RoleInfoUiLayer : public UiLayer {
public:
    /// The nodes of the content sprite.
    enum eNodeTag : int {
        // These numbers are how nodes are found in the content sprite. A label that is missing
        // under its tag is passed over by setAttr() without a message, so a changed number shows
        // up only as a text that never updates.
        kTagName = 0,
        kTagLevel = 2,
        kTagFightPower = 3,
        kTagClass = 4,
        kTagSex = 5,
        kTagRank = 6,
        kTagSpouse = 7,
        kTagGuild = 8,
        kTagConstellation = 9,
        kTagAddress = 10,
        kTagSignature = 11,
        kTagAddressArea = 12,
        kTagSignatureArea = 13,
        kTagEquipmentTab = 20,
        kTagAttributeTab = 21,
        kTagTitleTab = 24,
    };

    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { RoleInfoUi::close(); }},
                {"onSelBtnPressed", &RoleInfoUiLayer::onSelBtnPressed}};
    }

    void onNodeLoaded() override {
        centerInTabFrame();
        contentSprite = child(kTagContent);
        const auto connectTab = [this](int tag, void (RoleInfoUiLayer::*clicked)()) {
            // A tab that the layout lacks is skipped. The signal also reports touches that were no
            // tap, and those are ignored.
            if (auto* tab = childOf<TouchSprite>(contentSprite, tag))
                tab->touchSignal.connect(this, [this, clicked](TouchSprite*, bool tapped) {
                    if (tapped)
                        (this->*clicked)();
                });
        };
        connectTab(kTagEquipmentTab, &RoleInfoUiLayer::onEquipTabClicked);
        connectTab(kTagAttributeTab, &RoleInfoUiLayer::onAttrTabClicked);
        connectTab(kTagTitleTab, &RoleInfoUiLayer::onTitleTabClicked);
        xingzuoFrame = child<XingzuoListFrame>(kTagPicker);
        if (xingzuoFrame)
            xingzuoFrame->showFrame(false);
        swallowTouches(kTouchWindow);
        setAllChildernButtonPriority(this, kTouchDragDrop);
        // The own guild's name may come after the window has opened.
        NameMgr2::getInstance()->guildNameArrived.connect(
            this, [this](uint32_t, const std::string&) { updateDisplayData(roleId); });
        // Without a local player the layer keeps kNoId and stays unfilled until setRoleId() is
        // called.
        if (const LocalPlayer* player = localPlayer())
            setRoleId(player->getId());
    }

    RoleId shownRoleId() const { return roleId; }

    void setRoleId(RoleId id) {
        // Must be set before the refresh, because updateDisplayData() drops any id other than this
        // one.
        roleId = id;
        updateDisplayData(id);
    }

    void updateDisplayData(RoleId id) {
        // News about a role that is not on display ends here, so callers may report any role
        // without asking which one is shown.
        if (id != roleId)
            return;
        if (isLocal(id))
            showLocalPlayer();
        else
            showOtherRole();
    }

    bool ccTouchBegan(const Touch& touch) override {
        // Refusing the touch leaves it to whatever else wants it; a touch on the content is
        // claimed even when it hits nothing that can be edited.
        if (!isTouchOnNodeContent(contentSprite, touch))
            return false;
        // Another role's card can only be read, so the touch is claimed but opens no text box.
        if (!isLocal(roleId))
            return true;
        if (isTouchOnNodeContent(childOf(contentSprite, kTagAddressArea), touch)) {
            InputMessageBox* box = InputMessageBox::getInstace();
            box->open();
            box->getBtnSignal().connect(this, &RoleInfoUiLayer::onAddressChanged);
        } else if (isTouchOnNodeContent(childOf(contentSprite, kTagSignatureArea), touch)) {
            TextEditBox* box = TextEditBox::getInstace();
            box->open();
            box->getBtnSignal().connect(this, &RoleInfoUiLayer::onQianMingChanged);
        }
        return true;
    }

private:
    void setAttr(int tag, const std::string& text) {
        if (auto* label = dynamic_cast<MarkupLabel*>(findChild(contentSprite, {tag})))
            label->setString(text);
    }
    void setAttr(int tag, std::u16string_view text) { setAttr(tag, wideToUtf8(text)); }
    void setAttr(int tag, int number) { setAttr(tag, std::to_string(number)); }

    void setXingzuo(int constellation) {
        // The sign is shown as the title of the button that opens the picker, not on a label, so
        // setAttr() would not find it.
        setBtnTitle(dynamic_cast<engine::Button*>(findChild(contentSprite, {kTagConstellation})),
                    getXingzuoString(constellation), kFontSmall);
    }

    void showCard(const tagRoleSocialInfo& card) {
        setXingzuo(card.constellation);
        setAttr(kTagAddress, card.address.str());
        setAttr(kTagSignature, card.signature.str());
    }

    void showLocalPlayer() {
        const LocalPlayer* player = localPlayer();
        if (!player)
            return;
        setAttr(kTagName, player->getName());
        setAttr(kTagLevel, player->getLevel());
        setAttr(kTagFightPower, player->getAttribute(kAttrFightPower));
        setAttr(kTagClass, getRoleTypeStr(player->getRoleType()));
        setAttr(kTagSex, getRoleSexStr(player->getAttribute(kAttrSex)));
        setAttr(kTagRank, getGuanzhiStr(player->getAttribute(kAttrOfficialRank)));
        setAttr(kTagSpouse, localCardSource().spouseName());
        // A player without a guild keeps this text. For one with a guild, queryGuildName() gets
        // the string to fill in, and guildNameArrived refreshes the window if the name comes
        // later.
        std::string guild = uiText(kNone);
        if (player->getGuildId() != kNoId)
            NameMgr2::getInstance()->queryGuildName(player->getGuildId(), guild);
        setAttr(kTagGuild, guild);
        showCard(localCardSource().card());
    }

    void showOtherRole() {
        // Nothing here is looked up by roleId: the texts are whatever the inspection manager holds
        // at this moment. Its data therefore has to be that of the shown role before the refresh.
        const RemoteRoleStateMgr* inspected = RemoteRoleStateMgr::getInstance();
        const tagRoleInfo& role = inspected->getRoleInfo();
        const RemoteRoleProfile& profile = inspected->getProfile();
        const auto orNobody = [](const std::string& text) { return text.empty() ? std::string(kNobody) : text; };
        setAttr(kTagName, role.name);
        setAttr(kTagLevel, role.level);
        setAttr(kTagClass, getRoleTypeStr(profile.roleClass));
        setAttr(kTagSex, getRoleSexStr(profile.sex));
        setAttr(kTagRank, getGuanzhiStr(inspected->GetRoleSignalDataInfo(kRemoteOfficialRank)));
        setAttr(kTagSpouse, orNobody(profile.spouseName));
        setAttr(kTagGuild, orNobody(profile.guildName));
        showCard(inspected->getCard());
    }

    void onAddressChanged(bool confirmed, const std::string& text) {
        // Cancelling the box leaves both the label and the card as they were.
        if (!confirmed)
            return;
        setAttr(kTagAddress, text);
        tagRoleSocialInfo card = localCardSource().card();
        card.address = cutTo<kCardAddressUnits>(text, kAddressBufferUnits, kAddressUnitsKept);
        localCardSource().change(card);
    }

    void onQianMingChanged(bool confirmed, const std::string& text) {
        if (!confirmed)
            return;
        setAttr(kTagSignature, text);
        tagRoleSocialInfo card = localCardSource().card();
        card.signature = cutTo<kCardSignatureUnits>(text, kSignatureBufferUnits, kSignatureUnitsKept);
        localCardSource().change(card);
    }

    void onSelBtnPressed() {
        // Only the own sign can be changed; for other roles the button does nothing.
        if (xingzuoFrame && isLocal(roleId))
            xingzuoFrame->showFrame(true);
    }

    void onEquipTabClicked() {
        // Closing the window ends this layer, so the role is copied first.
        const RoleId shown = roleId;
        UiMgr::getInstance()->openUi(kUiRole);
        notifyUi(&RoleUi::setPlayerId, shown);
        RoleInfoUi::close();
    }

    void onAttrTabClicked() {
        UiMgr::getInstance()->openUi(kUiRoleAttr);
        RoleInfoUi::close();
    }

    void onTitleTabClicked() {
        if (!isLocal(roleId))
            return;
        UiMgr::getInstance()->openUi(kUiTitles);
        RoleInfoUi::close();
    }

    // Both point to nodes of the loaded layout and are looked up once, in onNodeLoaded(). The
    // picker may be absent, so it is tested before each use.
    Node* contentSprite = nullptr;
    XingzuoListFrame* xingzuoFrame = nullptr;
    RoleId roleId = kNoId;
};

Ref<Node> RoleInfoUi::openUi() {
    // Names the two node classes of this layout: the layer itself and the picker, which
    // onNodeLoaded() later looks up by its own type.
    return loadLayout<RoleInfoUiLayer, XingzuoListFrame>("roleinfoui");
}

RoleInfoUiLayer* RoleInfoUi::getUiLayer() {
    return layer();
}

void RoleInfoUi::setRoleId(RoleId roleId) {
    tellLayer(&RoleInfoUiLayer::setRoleId, roleId);
}

void RoleInfoUi::updateData(RoleId roleId) {
    // The layer compares the id with the role it shows, so this never switches the window to
    // another role as setRoleId() does.
    tellLayer(&RoleInfoUiLayer::updateDisplayData, roleId);
}
