#include "journeys/SocialJourney.h"

#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "items/inventory/PackageManager.h"
#include "social/friends/FriendAnswers.h"
#include "social/friends/SonghuaUi.h"
#include "social/profile/RoleInfoUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

class ProfileJourney : public SocialJourney {
protected:
    void enterWithCards() {
        auto& relations = server().feature<FriendAnswers>().relations;
        relations[kSelf].card = {3, "江南", "仗剑走天涯"};
        relations[kMoon].card = {7, "西湖", "一蓑烟雨任平生"};
        enterTown();
        waitUntil([] { return social().roleCard().constellation == 3; });
    }

    /// The card that the next request sets: constellation, address and signature.
    std::tuple<int, std::string, std::string> nextCard() {
        const auto request = expectRequest<NET_SIC_set_role_card>();
        return {request.constellation, request.address.str(), request.signature.str()};
    }
};

} // namespace

TEST_F(ProfileJourney, TheOwnProfileShowsTheCardAndEditsIt) {
    enterWithCards();
    openWindow(kUiRoleInfo);
    waitText("仗剑走天涯");
    for (const std::string& shown :
         {std::string("剑无尘"), std::string("江南"), uiText(53), uiText(8), std::string("男"), std::string("30")})
        EXPECT_TRUE(hasText(shown)) << shown;

    tapText("江南");
    tap(Vec2(400, 297)); // The field of the input box.
    type("塞北大漠孤烟直\n");
    tapText("确定");
    EXPECT_EQ(nextCard(), std::tuple(3, std::string("塞北大漠孤烟"), std::string("仗剑走天涯")));
    // The label shows what was typed until the answer shows what the card keeps.
    waitText("塞北大漠孤烟");
    EXPECT_FALSE(hasText("孤烟直"));

    press("onSelBtnPressed");
    waitText(uiText(51));
    tapText(uiText(53));
    expectNoRequest<NET_SIC_set_role_card>();

    // A touch beside the picker closes it, and does not walk on the map under it.
    press("onSelBtnPressed");
    waitText(uiText(51));
    const Vec2 here = localPlayer()->getPosition();
    tap(Vec2(700, 60));
    wait(1);
    EXPECT_EQ(localPlayer()->getPosition(), here);
    EXPECT_FALSE(hasText(uiText(52)));
    press("onSelBtnPressed");
    waitText(uiText(51));
    tapText(uiText(51));
    EXPECT_EQ(std::get<0>(nextCard()), 1);
    waitUntil([this] { return hasText(uiText(51)) && !hasText(uiText(52)); }, "the picker gone and the new sign shown");
}

TEST_F(ProfileJourney, AnotherRolesProfileShowsItsCardAndCannotBeEdited) {
    enterWithCards();
    RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(kMoon);
    openWindow(kUiRoleInfo);
    notifyUi(&RoleInfoUi::setRoleId, kMoon);
    waitText("一蓑烟雨任平生");
    EXPECT_TRUE(hasText("西湖"));
    EXPECT_TRUE(hasText("月如霜"));
    EXPECT_TRUE(hasText("女"));
    tapText("西湖");
    press("onSelBtnPressed");
    wait(0.5F);
    EXPECT_FALSE(hasText(uiText(51)));
    EXPECT_FALSE(hasText("确定"));
}

constexpr int kTextFlowersOwned = 49;
constexpr int kTextFlowersSent = 140;

TEST_F(ProfileJourney, TheFlowerDialogSendsTheChosenGiftOnly) {
    enterTown();
    server().feature<SampleInventory>().give(1400027, 12);
    waitUntil([] { return PackageManager::getInstance()->getItemNumber(EItemConType::EICT_Bag, 1400027) == 12; });
    openWindow(kUiSonghua);
    notifyUi(&SonghuaUi::setRoleId, kMoon);
    waitText("月如霜");
    // The sample table gives the number to the forging window's text, which a player reaches.
    std::string owned = uiText(kTextFlowersOwned);
    if (const size_t count = owned.find("***"); count != std::string::npos)
        owned.replace(count, 3, "12");
    EXPECT_TRUE(hasText(owned));
    tapText("赠送");
    expectNoRequest<NET_SIC_send_gift>();
    EXPECT_FALSE(SonghuaUi::isOpen());

    openWindow(kUiSonghua);
    notifyUi(&SonghuaUi::setRoleId, kMoon);
    // The cells lie above their captions; a touch between them keeps the choice.
    tap(Vec2(400, 257));
    tap(Vec2(300, 330));
    tapText("赠送");
    EXPECT_EQ(expectRequestBytes("NET_SIC_send_gift"),
              LiteralBytes("NET_SIC_send_gift", 13).at(8, kMoon).at<uint8_t>(12, 2).bytes());
    expectTip(uiText(kTextFlowersSent) + "9朵玫瑰花");
}
