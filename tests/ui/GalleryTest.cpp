// Every dialog and widget of the framework as the player meets it: shown with the sample's art, used through touches,
// and left as a picture in build/gallery/ for a person to look at.
#include "foundation/text/TextUtil.h"
#include "ui/dialogs/InLoveUi.h"
#include "ui/dialogs/InputMessageBox.h"
#include "ui/dialogs/InputSerialUi.h"
#include "ui/dialogs/InputTextUi.h"
#include "ui/dialogs/TextEditBox.h"
#include "ui/gestures/Joystick.h"
#include "ui/gestures/WorldControls.h"
#include "ui/lists/HorizonList.h"
#include "ui/lists/ListItemBok.h"
#include "ui/lists/VerticalList.h"
#include "ui/support/UiTest.h"
#include "ui/tips/PromptTipUi.h"
#include "ui/widgets/CDButton.h"
#include "ui/widgets/CheckButton.h"
#include "ui/widgets/DrawNode.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SliderControl.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/PopupFrame.h"

#include <filesystem>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// The fixture is itself the WorldControls that the joystick steers, and it turns the outcome of a
// touch into notes. A test acts through taps, typing and presses, then compares what takeEvents()
// hands back. Steering is allowed at all times here, and callbacks whose outcome no test reads are
// empty.
class Gallery : public UiTest, WorldControls {
protected:
    Gallery() { addMap(); }

    /// Draws the screen into build/gallery/`name`.png.
    void shoot(const std::string& name) {
        // The path starts from the working directory of the test run. A folder that already exists
        // is fine, and a picture that can't be saved fails the test without stopping it, so later
        // checks still run.
        const std::filesystem::path folder = std::filesystem::absolute("build/gallery");
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(render().savePng((folder / (name + ".png")).string())) << name;
    }

    // Wraps the children in one node, registers the layout as an asset and reads it back by its
    // bare name, so the widgets come from the layout reader and not from hand-written setup. The
    // returned root is what childOf() searches by tag.
    Node* showLayout(std::string_view children) {
        platform.addAsset("Art/UI/gallery.ccbi", fmt::format("<layout><node>{}</node></layout>", children));
        return show(readUiFromCCBI("gallery"));
    }

    void tapField() { tap(topmost<MarkupTextField>()); }

    // The flag and the text are joined in one note, so a confirmed 12 reads "true 12".
    void noteAnswers(TextAnswerSignal& signal) {
        signal.connect([this](bool ok, std::string text) { note("{} {}", ok, text); });
    }

    void renameRole(const std::string& name) override { note("rename {}", name); }
    void sendGiftCode(const std::string& code) override { note("gift {}", code); }

    // WorldControls is a private base, so the conversion compiles here, inside the class, where an
    // outside caller could not make it.
    WorldControls* worldControls() override { return this; }
    bool canSteer() override { return true; }
    void onSteeringRefused() override {}
    void onSteeringByHand() override {}
    void steer(Vec2 direction) override { note("steer {:.1f} {:.1f}", direction.x, direction.y); }
    void stopSteering() override { note("stop"); }
    void onSwipeUp() override {}
    int roleScaleLevel() override { return 0; }
    void setRoleScaleLevel(int) override {}
};

TEST_F(Gallery, MessageBoxes) {
    showConfirmBox("背包已满，是否整理背包？整理之后可以放下更多的物品。")
        .onOk(&scene(), [this] { note("ok"); })
        .onCancel(&scene(), [this] { note("cancel"); });
    shoot("messagebox-two-buttons");
    press("cancelBtnPressed");
    // Contains and not ElementsAre, because pressing a button adds notes of its own; the exact
    // list at the end of this test shows some.
    EXPECT_THAT(takeEvents(), Contains("cancel"));

    showMessageBox("你的角色名已经被别人使用了，请换一个名字再试。");
    shoot("messagebox-one-button");
    press("okBtnPressed");

    auto box =
        MessageBoxUi::createWithTwoBtnWithCheck("确定要花费100元宝刷新商店吗？", "不再提示", "确定", "取消", false);
    showBox(box).onCheck(&scene(), [this](bool checked) { note("check {}", checked); });
    // Empties the notes left by the one-button box, since the list below is compared whole.
    takeEvents();
    tap(topmost<CheckButton>());
    shoot("messagebox-check");
    press("okBtnPressed");
    // One tap gives two notes: the button's own "check", then the one from onCheck with the new
    // state. The last two come from pressing OK.
    EXPECT_THAT(takeEvents(), ElementsAre("check", "check true", "fanhui", "UITAB"));
}

TEST_F(Gallery, TextDialogsAndTheKeypad) {
    InputMessageBox& input = *InputMessageBox::getInstace();
    input.open();
    input.setMessage("拆分");
    input.setNumOnly(true, 20);
    input.setDefaultText(1);
    noteAnswers(input.getBtnSignal());
    tapField();
    // The keys replace the default 1 and do not extend it: 1 and 2 give 12, not 112.
    press("onBtnPressed1");
    press("onBtnPressed2");
    shoot("input-with-keypad");
    // The keypad is still open over the dialog, so the handler is pressed once for each of them
    // before the answer is read.
    press("onOkBtnPressed");
    press("onOkBtnPressed");
    EXPECT_THAT(takeEvents(), Contains("true 12"));

    InputSerialUi& serial = *InputSerialUi::getInstace();
    serial.open();
    serial.setTitle("请输入礼包码");
    tapField();
    type("GIFT2024");
    shoot("input-serial");
    press("onOkBtnPressed");
    // The code arrives through sendGiftCode() of the fixture; no signal is connected for this
    // dialog.
    EXPECT_THAT(takeEvents(), Contains("gift GIFT2024"));

    TextEditBox& edit = *TextEditBox::getInstace();
    edit.open();
    edit.setTitle("修改公告");
    noteAnswers(edit.getBtnSignal());
    // The field is as high as its text, and the whole area takes the touch.
    tap(findChild(edit.getUiLayer(), {0, 1}));
    // Enter adds a line in this box and does not end the typing, so the breaks must come back
    // inside the answer.
    for (const char* typed : {"今晚八点攻城", "\n", "全员上线", "\n", "不见不散"})
        type(typed);
    shoot("text-edit-box");
    press("onOkBtnPressed");
    EXPECT_THAT(takeEvents(), Contains("true 今晚八点攻城\n全员上线\n不见不散"));

    inputGuildSetLeveUi& level = *inputGuildSetLeveUi::getInstance();
    level.open();
    level.set_Title("申请等级");
    // This signal belongs to the layer and not to the dialog object, so it is connected after
    // open().
    level.getUiLayer()->okSignal.connect(&scene(), [this](std::string text) { note("level {}", text); });
    tapField();
    type("30");
    shoot("input-text");
    press("onOKBtn");
    EXPECT_THAT(takeEvents(), Contains("level 30"));
}

TEST_F(Gallery, RomanceDialogs) {
    // The angle brackets around the name would read as a tag, so the text is escaped before it
    // becomes markup.
    auto invite = InLoveUI::openUI(escapeMarkup("你想和<小红>谈个恋爱吗？请输入赠送的金币数量："), "确定", "取消");
    ASSERT_TRUE(invite);
    invite->okSignal.connect(&scene(), [this](std::string gold) { note("offer {}", gold); });
    show(invite)->setZOrder(kZMessageBox);
    shoot("romance-invite");
    press("onOkBtn");
    // Nothing was typed, so 1000 is the amount that the dialog offers by itself.
    EXPECT_THAT(takeEvents(), Contains("offer 1000"));

    auto answer = InLoveEndUI::openUI(InLoveEndUI::invitationText("<小明>", 1000), InLoveEndUI::kAgreeCaption,
                                      InLoveEndUI::kRefuseCaption);
    ASSERT_TRUE(answer);
    answer->cancelSignal.connect(&scene(), [this] { note("refused"); });
    show(answer)->setZOrder(kZMessageBox);
    shoot("romance-answer");
    press("onNoBtn");
    EXPECT_THAT(takeEvents(), Contains("refused"));
}

TEST_F(Gallery, Widgets) {
    // The repeat makes three check buttons with the tags 1, 2 and 3, each 60 further right: x =
    // 180, 240 and 300. The tap at {300, 380} below therefore lands on the one with tag 3.
    Node* root =
        showLayout("<node tag='0' class='CDButton' pos='80 380' btnSprite='kit_round_n' cdSprite='kit_round_d'/>"
                   "<repeat count='3' step='60 0'><sprite tag='1' class='CheckButton' frame='kit_check_box' "
                   "signSprite='kit_tick' pos='180 380'/></repeat>"
                   "<label tag='5' class='TouchLabel' pos='420 380'>点我</label>"
                   "<sprite tag='6' frame='kit_bar_red' pos='640 380'/>");
    auto* button = childOf<CDButton>(root, 0);
    button->clickSignal.connect([this] { note("click"); });
    auto* label = childOf<TouchLabel>(root, 5);
    label->touchSignal.connect([this](TouchLabel*, bool) { note("label"); });
    MutexCheckButtonGroup group;
    for (const int tag : {1, 2, 3})
        group.addCheckButton(childOf<CheckButton>(root, tag));

    tap({80, 380});
    // The cooldown starts after the tap, so the expected click does not depend on how a cooling
    // button treats touches.
    button->setCDTime(2, -1);
    button->run();
    tap({300, 380});
    tap({420, 380});
    ProgressBar bar;
    bar.initWithSprite(childOf<Sprite>(root, 6), true, true);
    bar.addToParent(root);
    bar.setProgress(30, 120);

    SliderControl slider;
    slider.init(0, 100, "kit_trough", "kit_bar_gold", "kit_knob", nodeAt({100, 280, 240, 16}));
    slider.addToParent(root);
    slider.valueSignal.connect([this](float value) { note("slider {:.0f}", value); });
    // The trough spans x = 100 to 340, so 220 is its middle: (220 - 100) / 240 = 0.5, which is 50
    // on the scale from 0 to 100.
    tap({220, 288});

    DrawNode* lines = show(DrawNode::create(0xFF3CC8F0));
    lines->drawLine({420, 290}, {700, 290}, 2);
    lines->drawLine({420, 270}, {700, 250}, 1);

    showTip("背包已满");
    PromptTipUi::getInstance()->push("获得经验 +120", 5);
    PromptTipUi::getInstance()->push("获得金币 +35", 5);
    // Prompts appear half a second apart and a tip stays for about two seconds, so after one
    // second the tip and both prompts are on the picture together.
    runFor(1);
    EXPECT_THAT(takeEvents(), IsSupersetOf({"click", "check", "label", "slider 50"}));
    EXPECT_TRUE(childOf<CheckButton>(root, 3)->isChecked());
    shoot("widgets");
}

TEST_F(Gallery, Lists) {
    VerticalList<SimpleTextListItem> rows;
    rows.showSelectSprite = true;
    rows.setSelectSpriteFrame("kit_row_h");
    rows.showIn(show(nodeAt({40, 140, 220, 300})));
    for (const char* text : {"第一封邮件：系统奖励", "第二封邮件：公会通知", "第三封邮件：好友留言", "第四封邮件",
                             "第五封邮件", "第六封邮件", "第七封邮件", "第八封邮件"})
        rows.emplaceItem(220)->setData(text);
    rows.updateDisplay();
    Touch touch;
    touch.location = {100, 380};
    // The list reaches from y = 140 to 440. The touch at 380 is 60 below its top edge, which falls
    // in the second row, index 1.
    rows.onTouch(touch);
    EXPECT_EQ(rows.selectedIndex(), 1);

    const auto grid = ListItemBok<BoxItmeNode>::create();
    grid->initWith(show(nodeAt({300, 140, 220, 300})));
    for (int i = 0; i < 10; ++i) {
        const auto cell = make<BoxItmeNode>();
        cell->setContentSize({60, 60});
        const auto picture = Sprite::createWithFrameName("kit_cell_n");
        // Anchored at its corner, the picture fills the cell from (0, 0) and is not centred on the
        // cell's corner.
        picture->setAnchor(engine::kAnchorBottomLeft);
        cell->addChild(picture);
        grid->addItme(cell);
    }
    // Each cell takes 60 + 10 points both ways. Three columns need 210 of the 220 points of width,
    // and ten cells make four rows, 280 of the 300 points of height, so the whole grid is visible.
    grid->updateDisplayWN(3, 10, 10);
    show(grid, {300, 140});

    const auto strip = HorizonList::create();
    strip->itemsPerPage = 3;
    strip->spacing = 6;
    for (int i = 0; i < 7; ++i) {
        const auto name = MarkupLabel::create(fmt::format("副本{}", i + 1), kFontNormal);
        name->setAnchor(engine::kAnchorBottomLeft);
        name->setPositionY(25);
        strip->addItem(name);
    }
    // A page is as wide as its three items.
    const float pageWidth = strip->getItem(3)->position().x;
    // The width is read from the fourth item, so the items must be added first. It includes the
    // gaps between them, and a container moved by -pageWidth has that item exactly at its left
    // edge.
    strip->pageWidth = pageWidth;
    strip->setContentSize({pageWidth, 70});
    show(strip, {560, 300});
    strip->goNextPage();
    runFor(1);
    EXPECT_EQ(strip->container()->position().x, -pageWidth);
    shoot("lists");
}

// Root layer of the popup's layout. It finishes its setup once the layout's nodes exist, because
// it looks up the included frame by tag.
class PopupLayer : public UiLayer {
public:
    void onNodeLoaded() override {
        centerOnScreen();
        // The frame's close button shuts the window whose id it was given; without this the press
        // on onCloseBtn could not close kUiMail.
        if (auto* frame = child<util2ui>(1))
            frame->set_uiTage(kUiMail);
    }
};

struct PopupWindow : UiInterface {
    Ref<Node> openUi() override { return loadLayout<PopupLayer>("gallerypopup"); }
};

TEST_F(Gallery, PopupFrameOnALargerScreen) {
    // The size is set before the window opens, because the layer centres itself while loading. An
    // 800 x 480 layer then has 112 points free on either side and 144 above and below.
    setScreen({1024, 768}, {1024, 768});
    platform.addAsset("Art/UI/gallerypopup.ccbi", "<layout><layer class='PopupLayer' size='800 480'>"
                                                  "<include src='util2backui.ccbi' tag='0'/>"
                                                  "<include src='util2ui.ccbi' tag='1' pos='400 240' size='600 360'/>"
                                                  "<label pos='400 240'>邮件</label>"
                                                  "</layer></layout>");
    registry().addUi<PopupWindow>(kUiMail, {});
    registry().openUi(kUiMail);
    runFor(2);
    shoot("popup-frame-1024x768");
    EXPECT_THAT(texts(), Contains("邮件"));
    press("onCloseBtn");
    EXPECT_FALSE(isUiOpen(kUiMail));
}

TEST_F(Gallery, Joystick) {
    registry().addUi<JoyStickUi>(kUiJoystick, {eUiArea::Resident});
    JoyStickUi::open();
    notifyUi(&JoyStickUi::setActivity, true);
    // Direction is measured from the point first touched. From {100, 100} to {150, 100} is
    // straight right, noted as "1.0 0.0"; measured from the stick's resting place at {90, 90} the
    // second number would be 0.2.
    touchDown({100, 100});
    touchMove({150, 100});
    runFor(0.2F);
    shoot("joystick");
    touchUp({150, 100});
    step();
    EXPECT_THAT(takeEvents(), Contains("steer 1.0 0.0"));
}

} // namespace
