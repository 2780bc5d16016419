// The attribute window with its titles, and looking at other players.
#include "journeys/ItemsJourney.h"

#include "items/cells/ItemNode.h"
#include "items/character/CharacterCard.h"
#include "items/character/RoleAttrUi.h"
#include "items/character/RoleLookUi.h"
#include "items/character/RoleUi.h"
#include "items/inspect/InspectAnswers.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/UiBackground.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr RoleId kOtherWarrior = 101;
constexpr RoleId kOtherMage = 102;
// The same tag marks the effect in the attribute window and in the inspection panel.
constexpr int kTagRebirthEffect = 1000;

class CharacterJourney : public ItemsJourney {
protected:
    void openAttributes() {
        UiBackground::openOnTab(UiBackground::kTabAttributes);
        waitText("当前称号");
    }

    static MarkupLabel& attributeLabel(int tag) { return *childOf<MarkupLabel>(getUiNode(kUiRoleAttr), tag); }

    // The window is given the id before the data is requested. The wait is a fixed second because
    // in one case the window is expected to stay as it was, which leaves no change to wait for.
    void inspect(RoleId id) {
        RoleLookUi::open();
        notifyUi(&RoleLookUi::setPlayerId, id);
        RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(id);
        expectRequest<NET_SIC_get_remote_role_equip_info>();
        wait(1);
    }
};

} // namespace

TEST_F(CharacterJourney, AttributesFollowTheServerAndTurnBlueAfterARebirth) {
    enterWorld();
    openAttributes();
    EXPECT_THAT(texts(), IsSupersetOf({"剑无尘", "战士", "30"}));
    // The label shows the sum: 10 + 5 and 20 + 5 give "15 - 25".
    for (const auto& [type, value] :
         {std::pair{OwnValue::MinDamage, 10}, {OwnValue::MaxDamage, 20}, {OwnValue::Attack, 5}})
        world().sendOwnValue(type, value);
    waitText("15 - 25");

    // Set directly on the local player, without a server message, so the window has to be told to
    // update.
    localPlayer()->set_nleveEx(2);
    notifyUi(&RoleAttrUi::updateAttr);
    EXPECT_EQ(attributeLabel(3).getString(), "2");
    EXPECT_EQ(attributeLabel(7).color(), kRebornColor);
    EXPECT_TRUE(getUiNode(kUiRoleAttr)->childByTag(kTagRebirthEffect));

    press("onPropertyBtnPressed");
    waitText("提高命中和闪避");
    tap({700, 380});
    waitTextGone("提高命中和闪避");
}

TEST_F(CharacterJourney, AnOwnedTitleOfOnesClassCanBeWorn) {
    // The class must be set before the world is entered. The list then offers the mage's title and
    // leaves out the other class's.
    role().roleClass = kClassMage;
    enterWorld();
    openAttributes();
    EXPECT_THAT(texts(), IsSupersetOf({"无", "通天法神", "使用"}));
    EXPECT_THAT(texts(), Not(Contains("一代剑圣")));

    // A title the player does not own can be selected, but shows as not activated.
    tapText("除魔卫道");
    waitText("未激活");
    tapText("桃源新秀");
    tap({470, 60});
    press("onActivityBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_use_role_title>().titleId, 2);
    // The label follows only after the server has answered, hence the wait.
    waitUntil([] { return attributeLabel(28).getString() == "桃源新秀"; }, "the title to be worn");
    EXPECT_TRUE(hasText("得到村长的赏识"));
}

TEST_F(CharacterJourney, TheInspectionWindowKeepsToItsPlayerAndShowsTheNameAsItIs) {
    enterWorld();
    SampleRole stranger = *world().find(kOtherWarrior);
    stranger.id = 150;
    // The name looks like markup. It must come out character for character and not as bold text.
    stranger.name = "<b>&侠";
    stranger.rebirthLevel = 3;
    world().add(stranger);
    waitForRoles();

    inspect(stranger.id);
    // The panel is looked up once and used across the second inspect call, which works because the
    // window stays open.
    const Node* panel = getUiNode(kUiRoleLook)->childByTag(0);
    const auto shown = [&](int tag) { return childOf<RichLabel>(panel, tag)->plainText(); };
    waitUntil([&] { return shown(1) == "<b>&侠"; }, "the name");
    EXPECT_EQ(shown(3), "3");
    EXPECT_THAT(childOf<RichLabel>(panel, 18)->markup(), testing::HasSubstr("#009ada"));

    // Slots carry the tags 100 + slot. Number 105 is empty and opens no tip; number 100 holds the
    // weapon.
    tap(panel->childByTag(105));
    EXPECT_FALSE(isUiOpen(kUiEquipTip));
    tap(panel->childByTag(100));
    waitText("赤霄剑[三才]");
    EXPECT_THAT(texts(), Not(Contains("熔炼")));

    // The window is already open for the stranger, so the mage's data must neither change the name
    // nor add a second rebirth effect.
    inspect(kOtherMage);
    EXPECT_EQ(shown(1), "<b>&侠");
    EXPECT_EQ(std::ranges::count(panel->children(), kTagRebirthEffect, &Node::tag), 1);
    tap(getUiNode(kUiRoleLook)->childByTag(1));
    EXPECT_FALSE(RoleLookUi::isOpen());
}

TEST_F(CharacterJourney, TheInspectionWindowTintsTheLowerQualitiesAndSizesEveryFrame) {
    enterWorld();
    SampleRole stranger = *world().find(kOtherWarrior);
    stranger.id = 151;
    world().add(stranger);
    waitForRoles();
    // Must be in place before inspect, as the server answers from it. The two items go to slots 1
    // and 3.
    server().feature<InspectAnswers>().equipment[stranger.id] = {{.typeId = 9011001, .quality = 2},
                                                                 {.typeId = 9013001, .quality = 5}};

    inspect(stranger.id);
    const Node* panel = getUiNode(kUiRoleLook)->childByTag(0);
    // The frame is child 8 of the cell tagged 200 + slot.
    const auto frameOf = [&](int slot) { return childOf(panel, 200 + slot)->childByTag(8); };
    waitUntil([&] { return frameOf(1)->isVisible(); }, "the necklace's frame");
    EXPECT_EQ(frameOf(1)->color(), Color(28, 134, 238));
    EXPECT_FLOAT_EQ(frameOf(1)->scaleX(), kWornQualityBoxScale);
    // Quality 5 gets no tinted frame, unlike quality 2 in slot 1, yet the hidden frame is scaled
    // all the same. Only the empty slot 0 keeps a scale of 1.
    EXPECT_FALSE(frameOf(3)->isVisible());
    EXPECT_FLOAT_EQ(frameOf(3)->scaleX(), kWornQualityBoxScale);
    EXPECT_FLOAT_EQ(frameOf(0)->scaleX(), 1) << "an empty slot";
}

TEST_F(CharacterJourney, AnotherPlayersEquipmentInTheCharacterWindowCanOnlyBeRead) {
    enterWithNothing();
    tagEquip boots = inventory().makeItem(9013001);
    // These boots lose a point per 50 units, so 3000 units are 60 points, enough for the red tint.
    boots.item.wear = 60 * 50;
    boots.spec.quality = 2;
    put(boots, 3, EICT_Equipment);
    openCharacterWindow();
    EXPECT_EQ(wornCell(3)->childByTag(1)->color(), engine::kRed);

    notifyUi(&RoleUi::setPlayerId, kOtherMage);
    RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(kOtherMage);
    // True once the cell holds an item, here the mage's weapon. The player's own boots must be
    // gone from slot 3 by then, tint and frame included.
    waitUntil([] { return wornCell(kEquipWeapon)->isBlaank(); }, "the other player's weapon");
    EXPECT_EQ(wornCell(3)->childByTag(1)->color(), engine::kWhite);
    EXPECT_FALSE(wornCell(3)->childByTag(8)->isVisible());

    // Both gestures would take off the player's own equipment; on someone else's they must send
    // nothing.
    drag(wornSlot(3), bagCell(0));
    doubleTap(wornSlot(3));
    expectNoRequest<NET_SIC_unequip>();
    tap(wornSlot(kEquipWeapon));
    waitText("玄冰杖");
    EXPECT_THAT(texts(), Not(Contains("卸下")));
}
