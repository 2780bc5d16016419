/*
 * Drives the role list and the creation screen through the player's taps and typing, and checks
 * the requests byte by byte against handwritten layouts. The fixture's start() launches the
 * client, reaches the list and waits out the opening timeline, which the buttons need before they
 * react. Tests then either let the sample server answer or hold its answer and send their own
 * bytes, refusals or a lost line. Accounts and held answers are set up before start() where the
 * first list depends on them.
 */
#include "app/ClientUpdate.h"
#include "app/loading/CrossSceneUI.h"
#include "app/login/Login.h"
#include "app/roles/CreateRole.h"
#include "app/roles/SelectRole.h"
#include "driver/Screen.h"
#include "foundation/text/StringMgr.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using testing::Contains;
using testing::Not;

namespace {

constexpr auto kRoleList = "选择角色";
constexpr auto kClassList = "选择职业";
constexpr auto kCreateRow = "创建角色";
constexpr auto kOffline = "你已经掉线，请重新连接！";

// The fields that show no hint.
constexpr Vec2 kNameField{448, 40};
// Tapped by position, as there is no text in these fields to aim at.
constexpr Vec2 kRenameField{706, 138};
constexpr Vec2 kConfirmationField{400, 246};

// How long a screen's opening timeline is given. Presses made before it has run are ignored, as
// the last test shows.
constexpr float kTimelineSeconds = 0.5F;

} // namespace

class RoleListJourney : public WorldJourney {
protected:
    void start() {
        // Set before launch(), so that the client starts with this platform already in place.
        java().platformType = 1;
        launch();
        reachRoleList();
        wait(kTimelineSeconds);
    }

    void openCreation() {
        tapText(kCreateRow);
        waitText(kClassList);
        wait(kTimelineSeconds);
    }

    void create(const std::string& name) {
        tap(kNameField);
        // The field may hold a proposed name or the one typed before. Eight backspaces clear even
        // the seven characters of the longest name tried here, and an empty name leaves the field
        // empty.
        type(std::string(8, '\b') + name + "\n");
        press("onCreateRoleBtn");
    }

    // Nothing is erased first, so what the field still holds would come before the new name. The
    // request goes out only after the question is confirmed.
    void rename(const std::string& name) {
        tap(kRenameField);
        type(name + "\n");
        press("onRenamedBtn");
        tapText("确定");
    }

    void deleteSelected(std::string_view word = "DROP") {
        press("onRemoveRoleBtn");
        tap(kConfirmationField);
        type(word);
        step();
        tapText("删 除");
    }

    void dismiss(std::string_view text) {
        waitText(text);
        tapText("确定");
    }
};

TEST_F(RoleListJourney, TheListIsReadFromItsOffsets) {
    start();
    press("onBackServeBtn");
    // Leaving and entering again with the answer held means that the only list to arrive is the
    // one written below. forgetRequests() drops the request of the first entry, which would
    // otherwise satisfy the expectation.
    server().holdAnswer<NET_SIC_enum_role>();
    forgetRequests();
    press("onJinRuYouXibtn");
    expectRequest<NET_SIC_enum_role>();

    // The entries start at byte 44 and are 133 bytes long, so the second starts at 177 and the
    // message ends at 310. Within an entry the sex is at 10, the name at 41, the id at 105, the
    // level at 113 and the class at 114.
    constexpr size_t kFirst = 44;
    constexpr size_t kSecond = kFirst + 133;
    LiteralBytes list("NET_SIS_enum_role", kSecond + 133);
    list.utf16(kFirst + 41, "甲").at(kFirst + 105, 7).at<uint8_t>(kFirst + 113, 200).at(kFirst + 114, 2);
    list.at<uint8_t>(kSecond + 10, 9).utf16(kSecond + 41, "乙").at(kSecond + 105, 8).at(kSecond + 114, 77);
    // The second level, at offset 131, is shown instead of the first when it is not zero: 90 and 3
    // give "LV 3", while 200 and 0 give "LV 200".
    list.at<uint8_t>(kSecond + 113, 90).at<uint8_t>(kSecond + 131, 3);

    expectError("NET_SIS_enum_role");
    // A count of 3 would need 443 bytes where the message has 310. The whole list is refused with
    // an error, and not even the two entries that fit are taken.
    send(list.at(32, 3));
    EXPECT_THAT(SelectRole::getInstance()->roles(), testing::IsEmpty());
    send(list.at(32, 2));
    waitText(kRoleList);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"甲", "LV 200", "乙", "LV 3"}));
    EXPECT_THAT(
        SelectRole::getInstance()->roles(),
        testing::ElementsAre(testing::FieldsAre(7, kMageFemale, 200, 0, "甲"), testing::FieldsAre(8, 77, 90, 3, "乙")));

    tapText("乙");
    press("onPlayBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_select_role"), LiteralBytes("NET_SIC_select_role", 16).at(8, 8).bytes());
}

TEST_F(RoleListJourney, AFullListScrollsWithoutSelectingAndOffersNoCreation) {
    // Fourteen roles join the one that the account starts with, which makes the full list of
    // fifteen.
    for (int number = 2; number <= 15; ++number)
        account().addRole(fmt::format("侠客{}", number), kClassMage, kSexMale);
    start();
    for (int pull = 0; pull < 4; ++pull)
        drag({150, 100}, {150, 400});
    waitText("侠客15");
    EXPECT_FALSE(hasText(kCreateRow));
    // The drags began and ended on rows, yet the first role is still the selected one.
    press("onPlayBtn");
    EXPECT_EQ(expectRequest<NET_SIC_select_role>().roleId, RoleListAnswers::kFirstRoleId);
}

TEST_F(RoleListJourney, ACreatedRoleIsSelectedAndPlayed) {
    start();
    openCreation();
    tapText("刺客");
    press("onWomanBtn");
    create("小燕子");
    // The name starts at 8, the sex at 86 is 0 for a woman, and the class at 89 is 3 for the
    // assassin.
    EXPECT_EQ(expectRequestBytes("NET_SIC_create_role"),
              LiteralBytes("NET_SIC_create_role", 93).utf16(8, "小燕子").at<uint8_t>(86, 0).at(89, 3).bytes());
    waitText(kRoleList);
    playSelectedRole();
    ASSERT_TRUE(localPlayer());
    EXPECT_EQ(localPlayer()->getRoleType(), kAssassinFemale);
}

TEST_F(RoleListJourney, BadNamesAndRefusalsAreExplained) {
    start();
    openCreation();
    const std::pair<const char*, const char*> cases[] = {{"", "名字不能为空"},
                                                         {"我是管理员", "不允许使用"},
                                                         {"一二三四五六七", "最多只能有六个字"},
                                                         {"a<b", "不允许使用"}};
    // These names are refused by the client itself, which the missing request after the loop
    // confirms. The name that is already taken passes these checks and is refused by the answer.
    for (const auto& [name, explanation] : cases) {
        create(name);
        dismiss(explanation);
    }
    expectNoRequest<NET_SIC_create_role>();

    create(RoleListAnswers::kFirstRoleName);
    dismiss("已经有人使用");
    // A result without a text of its own gets the general failure message.
    send(NET_SIS_create_role{.result = 20});
    dismiss("创建角色失败");
}

TEST_F(RoleListJourney, ANameIsAskedForOnceButAgainAfterALostLine) {
    // An account without roles goes straight to creation, so openCreation() is not called.
    account().roles.clear();
    server().holdAnswer<NET_SIC_create_role>();
    start();
    create("独孤");
    expectRequest<NET_SIC_create_role>();
    // While the first request is unanswered, a second press sends nothing. The lost line has to
    // lift that block, or no role could be created after reconnecting.
    press("onCreateRoleBtn");
    expectNoRequest<NET_SIC_create_role>();

    server().dropLine();
    dismiss(kOffline);
    reachRoleList();
    wait(kTimelineSeconds);
    create("独孤");
    expectRequest<NET_SIC_create_role>();

    LiteralBytes answer("NET_SIS_create_role", 130);
    // The role entry starts at byte 12 and has the offsets of the list: sex at 12 + 10, name at 12
    // + 41, id at 12 + 105, level at 12 + 113 and class at 12 + 114. Sex 1 with class 2 gives the
    // male mage.
    send(answer.at<uint8_t>(22, 1).utf16(53, "独孤").at(117, 55).at<uint8_t>(125, 4).at(126, 2));
    waitText(kRoleList);
    EXPECT_THAT(SelectRole::getInstance()->roles(),
                testing::ElementsAre(testing::FieldsAre(55, kMageMale, 4, 0, "独孤")));
}

TEST_F(RoleListJourney, ALineLostWhileCreationClosesIsStillReported) {
    start();
    openCreation();
    press("onFanHuiBtn");
    // The line drops after the back button and before the closing has ended, so the message must
    // outlast the change of screen.
    server().dropLine();
    waitText(kRoleList);
    dismiss(kOffline);
    reachRoleList();
}

TEST_F(RoleListJourney, RenamingAsksFirstAndExplainsRefusals) {
    account().addRole("月影", kClassMage, kSexFemale);
    start();
    rename("月影");
    waitText("已经有人使用");
    for (const auto& [result, text] : {std::pair(89, "角色改名天数限制"), {90, "钻石不足"}}) {
        send(NET_SIS_change_role_name{.result = result});
        waitText(text);
    }
    forgetRequests();

    rename("一二三四五六七");
    dismiss("最多只能有六个字");
    // Choosing the other role also leaves the field without the name that was too long, as the
    // request carries only the new one. Its id is 1002.
    tapText("月影");
    rename("星河");
    EXPECT_EQ(expectRequestBytes("NET_SIC_change_role_name"),
              LiteralBytes("NET_SIC_change_role_name", 80).at(8, 1002).utf16(12, "星河").bytes());
    waitTextGone("月影");
    // Exactly once: the row shows the new name, and the rename field no longer does.
    EXPECT_THAT(texts(), Contains("星河").Times(1));
}

TEST_F(RoleListJourney, RolesAreDeletedDownToTheLast) {
    account().addRole("月影", kClassMage, kSexFemale);
    start();
    // An incomplete word deletes nothing and leaves the box open, so it has to be cancelled. Case
    // does not matter, as "Drop" is accepted further down.
    deleteSelected("dro");
    tapText("取 消");
    expectNoRequest<NET_SIC_delete_role>();
    send(NET_SIS_delete_role{.result = 28});
    waitText("会长无法删除！");

    deleteSelected();
    EXPECT_EQ(expectRequestBytes("NET_SIC_delete_role"), LiteralBytes("NET_SIC_delete_role", 16).at(8, 1001).bytes());
    waitTextGone(RoleListAnswers::kFirstRoleName);
    deleteSelected("Drop");
    waitText(kClassList);

    wait(kTimelineSeconds);
    // Going back from creation leads to a list with no roles, where the play button has nothing to
    // send.
    press("onFanHuiBtn");
    press("onPlayBtn");
    expectNoRequest<NET_SIC_select_role>();
}

TEST_F(RoleListJourney, ADeletionThatMovesTheSelectionWithdrawsTheNextQuestion) {
    account().addRole("月影", kClassMage, kSexFemale);
    server().holdAnswer<NET_SIC_delete_role>();
    start();
    deleteSelected();
    expectRequest<NET_SIC_delete_role>();
    // The second question names the role whose deletion is still under way. When the answer
    // removes that role, the selection moves on, and a confirmation would then hit another one.
    press("onRemoveRoleBtn");
    waitText("无法恢复");
    server().releaseAnswer<NET_SIC_delete_role>();
    waitTextGone("无法恢复");
}

TEST_F(RoleListJourney, ANameIsEscapedInMarkupAndInJson) {
    // The name holds a tag, a quote, a backslash and an entity. The box must show them literally,
    // while the JSON escapes only the quote and the backslash.
    role().name = R"(<br>"\&lt;)";
    start();
    press("onRemoveRoleBtn");
    waitText(R"(角色 <br>"\&lt; 删除)");
    tapText("取 消");
    press("onPlayBtn");
    EXPECT_THAT(javaCalls, Contains(R"(selectRole loginGameRole {"roleId":"1001","roleName":"<br>\"\\&lt;",)"
                                    R"("roleLevel":"30","zoneId":"101","zoneName":"东土一区-桃源仙境"})"));
}

TEST_F(RoleListJourney, EveryStateGetsByWithoutItsLayout) {
    // Replaces the pack before launch, so no layout can be loaded, and each state reports its
    // missing one as an expected error.
    writeHomeFile("brworld.opk", "not a pack");
    for (const char* missing :
         {"loginUi", "registerui", "serverui", "createroleui", "selectroleui", "crossSceneui", ""})
        expectError(missing);
    launch();
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::Login; });
    // The handlers are called directly, because without layouts there are no buttons to press.
    Login::getInstance()->registerBtnPressed();
    Login::getInstance()->loginBtnPressed();

    SelectRole::getInstance()->onCreateNewBtnPressed();
    wait(2);
    CreateRole::getInstance()->onCreateBtnPressed();
    SelectRole::getInstance()->show();
    wait(1);
    SelectRole::getInstance()->onBeginGameBtnPressed();
    CrossSceneUI::getInstance()->open();
    CrossSceneUI::getInstance()->setPec(50);
    EXPECT_TRUE(CrossSceneUI::getInstance()->isUp());
    EXPECT_EQ(ClientUpdate::getInstance()->currentState(), GameState::SelectRole);
}

TEST_F(RoleListJourney, ThreeRolesLeaveTwoFreePlacesAndALockedOneAndOnlyATapSelects) {
    account().addRole("月影", kClassMage, kSexFemale);
    account().addRole("星河", kClassAssassin, kSexMale);
    start();
    // Brings the end of the list into sight, where the free places and the lock are; the drag back
    // afterwards returns to the roles.
    drag({150, 100}, {150, 400});
    EXPECT_EQ(std::ranges::count(texts(), std::string(kCreateRow)), 2);
    const engine::SpriteFrame* lock = engine::SpriteFrameCache::instance().find("selectroleui_lock");
    const std::vector<screen::Sighting> inSight = screen::nodes();
    EXPECT_EQ(std::ranges::count_if(inSight,
                                    [&](const screen::Sighting& sighting) {
                                        const auto* sprite = dynamic_cast<const Sprite*>(sighting.node);
                                        return lock && sprite && sprite->frame() == lock;
                                    }),
              1);
    drag({150, 400}, {150, 100});

    tapText("月影");
    tapText("月影");
    // Tapping the role that is already selected sounds again, unlike the class that is already
    // chosen in creation.
    EXPECT_EQ(std::ranges::count(sounds, std::string("UISound/haoyoupindao")), 2);
    const std::vector<screen::Text> shown = screen::texts();
    const auto star = std::ranges::find(shown, std::string("星河"), &screen::Text::text);
    ASSERT_NE(star, shown.end());
    // A movement of 12 units on the row is a drag, so the role tapped before stays selected and is
    // the one played.
    drag(star->area.center(), star->area.center() + Vec2(12, 0));
    press("onPlayBtn");
    EXPECT_EQ(expectRequest<NET_SIC_select_role>().roleId, account().roles[1].id);
}

TEST_F(RoleListJourney, TheDeletionBoxKeepsTheScreenAwayAndAnEmptyNameAsksNothing) {
    start();
    press("onRenamedBtn");
    wait(0.5F);
    EXPECT_FALSE(hasText("确定要花费"));

    press("onRemoveRoleBtn");
    waitText("无法恢复");
    // Both buttons lie behind the open box: neither sends the role nor leaves the screen, and the
    // question stays.
    press("onPlayBtn");
    press("onBackServeBtn");
    expectNoRequest<NET_SIC_select_role>();
    EXPECT_TRUE(hasText("无法恢复"));
}

TEST_F(RoleListJourney, ARoleIsListedOnceAndRenamedFromTheSixteenthByte) {
    // The second role gets the id of the first. The list keeps the entry that came first, so the
    // new name never appears.
    account().addRole("月影", kClassMage, kSexFemale).id = RoleListAnswers::kFirstRoleId;
    start();
    EXPECT_EQ(SelectRole::getInstance()->roles().size(), 1U);
    EXPECT_FALSE(hasText("月影"));

    LiteralBytes renamed("NET_SIS_change_role_name", 80);
    // The answer has the id at 12 and the name at 16, four bytes later than the request. An id
    // that is not in the list changes nothing.
    send(renamed.at(12, 4242).utf16(16, "无名"));
    send(renamed.at(12, RoleListAnswers::kFirstRoleId).utf16(16, "孤鸿"));
    waitText("孤鸿");
    EXPECT_FALSE(hasText(RoleListAnswers::kFirstRoleName));
    EXPECT_FALSE(hasText("无名"));
}

TEST_F(RoleListJourney, CreationStartsAsAManWithAMansNameAndAWomanDrawsAWomans) {
    const auto showsNameFrom = [this](int first) {
        return std::ranges::any_of(texts(), [first](const std::string& text) {
            // Looks through 999 text ids, so 3000 covers 3000 to 3998 and 4000 covers 4000 to
            // 4998. One match with a text on the screen is enough.
            for (int id = first; id < first + 999; ++id) {
                if (uiText(id) == text)
                    return true;
            }
            return false;
        });
    };
    account().roles.clear();
    start();
    EXPECT_TRUE(showsNameFrom(3000));
    EXPECT_TRUE(hasText("身披重甲"));
    // The warrior is chosen from the start, so this tap changes nothing and makes no sound.
    tapText("战士");
    EXPECT_THAT(sounds, Not(Contains("UISound/haoyoupindao")));

    press("onWomanBtn");
    press("onRandNameBtn");
    EXPECT_TRUE(showsNameFrom(4000));
    EXPECT_FALSE(showsNameFrom(3000));
    tapText("法师");
    EXPECT_THAT(sounds, Contains("UISound/haoyoupindao"));
    EXPECT_TRUE(hasText("通晓玄机"));
}

TEST_F(RoleListJourney, TheButtonsWaitForTheOpeningTimeline) {
    account().roles.clear();
    java().platformType = 1;
    // Launches without start(), whose wait would let the timeline finish before the presses.
    launch();
    reachRoleList();
    press("onWomanBtn");
    press("onFanHuiBtn");
    wait(kTimelineSeconds);
    EXPECT_TRUE(hasText(kClassList));
    EXPECT_THAT(sounds, Not(Contains("UISound/out")));
    create("无双");
    // The request still says male, which shows that the early press on the woman's button was
    // dropped and not merely delayed.
    EXPECT_EQ(expectRequest<NET_SIC_create_role>().sex, kSexMale);
}
