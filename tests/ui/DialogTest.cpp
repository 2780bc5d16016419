/*
 * Drives the dialogs as a player would, by taps, typed text and named button presses, and checks
 * what they answer. Handlers and the overridden requests write into one event list through note(),
 * and takeEvents() hands the list over and empties it, so each expectation covers what happened
 * since the last one. The map behind the dialogs adds "map" when a tap reaches it, which shows
 * whether a dialog lets touches through. Several dialogs and the keypad are single shared
 * instances, so the tests also check what carries over from one opening to the next.
 */
#include "ui/dialogs/InLoveUi.h"
#include "ui/dialogs/InputMessageBox.h"
#include "ui/dialogs/InputSerialUi.h"
#include "ui/dialogs/InputTextUi.h"
#include "ui/dialogs/TextEditBox.h"
#include "ui/support/UiTest.h"
#include "ui/widgets/CheckButton.h"

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Lt;

namespace {

class Dialogs : public UiTest {
protected:
    Dialogs() { addMap(); }

    // Writes an answer as its flag and text, for example "true 12".
    void noteAnswers(TextAnswerSignal& signal) {
        signal.connect([this](bool ok, std::string text) { note("{} {}", ok, text); });
    }

    void tapField() { tap(topmost<MarkupTextField>()); }

    /// Digits, and the first letters of delete, max, OK and cancel.
    void pressKeys(std::string_view keys) {
        // Characters not listed here are taken as digits: '7' presses onBtnPressed7.
        const std::map<char, std::string> named{{'d', "onDeleteBtnPressed"},
                                                {'m', "onMaxBtnPressed"},
                                                {'o', "onOkBtnPressed"},
                                                {'c', "onCancelBtnPressed"}};
        for (const char key : keys)
            press(named.contains(key) ? named.at(key) : fmt::format("onBtnPressed{}", key));
    }

    void renameRole(const std::string& name) override { note("rename {}", name); }
    void sendGiftCode(const std::string& code) override { note("gift {}", code); }

    NumKeypad& keypad = *NumKeypad::getInstance();
};

TEST_F(Dialogs, ABoxBlocksEverythingUntilOneOfItsButtonsAnswers) {
    const auto ask = [this] {
        showConfirmBox("要吗").onOk(&scene(), [this] { note("ok"); }).onCancel(&scene(), [this] { note("cancel"); });
    };
    ask();
    // This tap must not reach the map, so no "map" shows up before "ok".
    tap({5, 5});
    press("okBtnPressed");
    EXPECT_THAT(takeEvents(), ElementsAre("ok", "fanhui", "UITAB"));

    ask();
    press("cancelBtnPressed");
    // The same tap after the answer does reach the map, so the box has stopped blocking.
    tap({5, 5});
    EXPECT_THAT(takeEvents(), ElementsAre("cancel", "fanhui", "map"));
}

TEST_F(Dialogs, AHandlerMayRemoveItsBoxAndIsNotCalledOnceItsOwnerHasGone) {
    Ref<Node> owner = Node::create();
    // Two handlers share the button. The first belongs to an owner that is gone by the time of the
    // press and must be skipped; the second closes all windows, and so its own box, while the
    // press is still being handled.
    showMessageBox("好").closeWithWindows().onOk(owner.get(), [this] { note("dead owner"); }).onOk(&scene(), [] {
        registry().closeAllOpendUi();
    });
    owner.reset();
    press("okBtnPressed");
    EXPECT_THAT(takeEvents(), ElementsAre("fanhui", "UITAB"));
}

TEST_F(Dialogs, ABoxGrowsByTheHeightOfItsWrappedText) {
    setScreen({1000, 480}, {1000, 480});
    // Two hundred letters without a space can't fit on one line, so the text has to break within
    // its width of 300.
    showMessageBox(std::string(200, 'w'), "题", "好");
    EXPECT_THAT(texts(), ElementsAre("题", _, "好"));
    const Node* frame = topmost<Button>()->parent();
    const Size text = frame->childByTag(1)->contentSize();
    EXPECT_LE(text.width, 300);
    EXPECT_GT(text.height, 80);
    // The frame is 160 higher than the text, and child 0 moves up with it to stay 36 below the top
    // edge.
    EXPECT_EQ(frame->contentSize().height, 160 + text.height);
    EXPECT_EQ(frame->childByTag(0)->position().y, frame->contentSize().height - 36);
    // Half of the 1000 wide screen: the box is centred on the actual width.
    EXPECT_EQ(topmost<Button>()->worldBounds().center().x, 500);
}

TEST_F(Dialogs, TheCheckBoxOfABoxReportsEveryChange) {
    // The last argument starts the box checked, so the first tap reports false and the second
    // true.
    showBox(MessageBoxUi::createWithTwoBtnWithCheck("合成吗", "不再提示", "是", "否", true))
        .onCheck(&scene(), [this](bool checked) { note("{}", checked); });
    tap(topmost<CheckButton>());
    tap(topmost<CheckButton>());
    EXPECT_THAT(takeEvents(), ElementsAre("check", "false", "check", "true"));
}

TEST_F(Dialogs, TheKeypadTypesWithinItsMaximum) {
    struct Case {
        int start;
        int maximum;
        std::string keys;
        std::string shown;
    };
    // The first digit replaces the start value: 5 and then 3 gives 3. Typing 25 against a maximum
    // of 20 gives 20, and a delete after that gives 0, while deleting from 12 leaves 1. Cancel
    // brings back the start value. With a maximum of -1 the digits are held only by the largest
    // int, and the max key shows -1. 4294967301 is 2^32 + 5, so arithmetic that wrapped at 32 bits
    // would show 5.
    const std::vector<Case> cases{
        {5, 20, "3o", "3"},
        {5, 20, "25o", "20"},
        {5, 20, "25do", "0"},
        {5, 20, "12do", "1"},
        {5, 20, "o", "5"},
        {7, 20, "0o", "0"},
        {0, 999, "010o", "10"},
        {5, 20, "mo", "20"},
        {5, 20, "12c", "5"},
        {5, -1, "mdo", "-1"},
        {5, -1, "m7o", "7"},
        {5, -1, "99999999999o", "2147483647"},
        {5, 2000000000, "4294967301o", "2000000000"},
    };
    for (const Case& test : cases) {
        const auto label = MarkupLabel::create(fmt::format("x{}个", test.start), 14);
        // The delegate lives for one round only, so each key sequence has to end in OK or cancel,
        // which closes the keypad.
        NumKeyPadLabelDelegate delegate(label);
        delegate.prefix = "x";
        delegate.suffix = "个";
        keypad.openFor(&delegate, nullptr, test.maximum);
        pressKeys(test.keys);
        EXPECT_EQ(label->getString(), "x" + test.shown + "个") << test.keys;
        EXPECT_FALSE(keypad.isOpen());
    }
}

TEST_F(Dialogs, TheKeypadStaysOnScreenAndSurvivesItsDelegates) {
    const auto first = MarkupLabel::create("1", 14);
    NumKeyPadLabelDelegate firstDelegate(first);
    const Rect area = keypad.openFor(&firstDelegate, nodeAt({700, 10, 90, 20}), 99)->worldBounds();
    // The node ends at x 790 and begins at y 10, but the keypad is pushed into the corner, with
    // its right edge at 800 and its bottom at 0.
    EXPECT_EQ(Vec2(area.maxX(), area.y), Vec2(800, 0));
    pressKeys("7");
    {
        NumKeyPadLabelDelegate second(MarkupLabel::create());
        keypad.attachToDelegate(&second);
        // The 7 was typed but not confirmed, so handing the keypad to another delegate puts the
        // old value back.
        EXPECT_EQ(first->getString(), "1");
    }
    // The second delegate died with the block and must have detached itself, or the keypad would
    // keep a dangling pointer.
    EXPECT_EQ(keypad.get_delegate(), nullptr);
    // Without a delegate the keypad still keeps the tap from the map, and its keys must cope with
    // having nobody to tell.
    tap({5, 5});
    pressKeys("5mo");
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Dialogs, TheInputBoxAnswersThoseWhoConnectedDuringThisOpening) {
    InputMessageBox& box = *InputMessageBox::getInstace();
    box.open();
    box.setPlaceHolder("住址");
    render();
    EXPECT_EQ(topmost<MarkupTextField>()->color(), kDialogTextColor) << "the hint is in the dialog's colour";
    noteAnswers(box.getBtnSignal());
    tap({5, 5});
    tapField();
    type("长安");
    // Opening a box that is already open keeps both its text and its listeners, as the answer
    // below shows.
    box.open();
    press("onCloseBtnPressed");
    EXPECT_THAT(takeEvents(), ElementsAre("false 长安"));
    EXPECT_FALSE(platform.keyboardVisible);

    box.open();
    noteAnswers(box.getBtnSignal());
    // The listener belongs to the opening before the scene change. After the next open() it must
    // no longer be called, so OK gives no event.
    director().replaceScene(Scene::create());
    step();
    box.open();
    press("onOkBtnPressed");
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Dialogs, InNumberModeTheFirstTouchOnTheFieldOpensTheKeypad) {
    InputMessageBox& box = *InputMessageBox::getInstace();
    box.open();
    box.setNumOnly(true, 30);
    box.setDefaultText(1);
    noteAnswers(box.getBtnSignal());
    tapField();
    pressKeys("12o");
    // The second touch opens neither the keypad nor the keyboard; the 12 entered before stays in
    // the field.
    tapField();
    EXPECT_FALSE(keypad.isOpen());
    EXPECT_FALSE(platform.keyboardVisible);
    press("onOkBtnPressed");
    EXPECT_THAT(takeEvents(), ElementsAre("true 12"));
}

TEST_F(Dialogs, TheSerialDialogWaitsForARenameButNotForAGiftCode) {
    InputSerialUi& dialog = *InputSerialUi::getInstace();
    dialog.open();
    dialog.setChangeName(true);
    dialog.setDefaultText("新名");
    press("onOkBtnPressed");
    // The dialog stays open after a rename request, so a second OK sends it again and cancel is
    // needed to leave.
    press("onOkBtnPressed");
    press("onCancelBtnPressed");
    EXPECT_THAT(takeEvents(), ElementsAre("rename 新名", "rename 新名"));

    // setChangeName isn't called this time: a new opening starts in gift code mode, and OK closes
    // it at once.
    dialog.open();
    dialog.setDefaultText("ABC");
    press("onOkBtnPressed");
    EXPECT_THAT(takeEvents(), ElementsAre("gift ABC"));
    EXPECT_FALSE(dialog.isOpen());
}

TEST_F(Dialogs, TheEditBoxGrowsWithItsTextUpToALimit) {
    TextEditBox& box = *TextEditBox::getInstace();
    box.open();
    noteAnswers(box.getBtnSignal());
    const Node* frame = childOf(box.getUiLayer(), 0);
    tap(frame->childByTag(1));
    for (int line = 0; line < 20; ++line) {
        type("行");
        type("\n");
    }
    const MarkupTextField* field = topmost<MarkupTextField>();
    // Twenty lines were typed, but the field stops growing below 145 and the frame follows at 154
    // more.
    EXPECT_THAT(field->contentSize().height, AllOf(Ge(120), Lt(145)));
    EXPECT_EQ(frame->contentSize().height, field->contentSize().height + 154);

    // The text begins with this character, so deleting from the end is sure to reach it.
    while (field->getString() != "行")
        director().handleDeleteBackward();
    type("了");
    EXPECT_EQ(frame->contentSize().height, 200);
    press("onOkBtnPressed");
    EXPECT_THAT(takeEvents(), ElementsAre("true 行了", "UITAB", "fanhui"));

    box.open();
    // With editing off, a tap on the field must not bring up the keyboard.
    box.setEnableEdit(false);
    tap(childOf(box.getUiLayer(), 0, 1));
    EXPECT_FALSE(platform.keyboardVisible);
}

TEST_F(Dialogs, TheTextInputTakesOnlyTheTouchesOnItsFieldAndButtons) {
    inputGuildSetLeveUi& dialog = *inputGuildSetLeveUi::getInstance();
    dialog.open();
    dialog.getUiLayer()->okSignal.connect([this](std::string text) { note("got {}", text); });
    tapField();
    type("30");
    // A tap beside the field ends typing and also goes through to the map, unlike with the message
    // boxes above.
    tap({5, 5});
    EXPECT_FALSE(platform.keyboardVisible);
    press("onOKBtn");
    EXPECT_THAT(takeEvents(), ElementsAre("map", "got 30", "UITAB"));
    EXPECT_FALSE(dialog.isOpen());
}

TEST_F(Dialogs, TheRomanceDialogsAnswerOnceAndGo) {
    show(InLoveUI::openUI("约吗", "确定", "取消"))->okSignal.connect([this](std::string gold) { note("{}", gold); });
    tap({5, 5});
    tapField();
    // Removes the last character of the amount the field starts with, so that the 5 makes it 1005.
    // The line break then ends the input and hides the keyboard.
    director().handleDeleteBackward();
    type("5\n");
    EXPECT_FALSE(platform.keyboardVisible);
    press("onOkBtn");

    // Only a positive amount adds the clause about the coins; 0 and -5 give the plain invitation.
    for (const auto& [gold, shown] : {std::pair{0, "<b>甲想跟你谈个恋爱。"},
                                      {-5, "<b>甲想跟你谈个恋爱。"},
                                      {1000, "<b>甲想跟你谈个恋爱,并送给你1000金币。"}}) {
        const std::string message = InLoveEndUI::invitationText("<b>甲", gold);
        show(InLoveEndUI::openUI(message, InLoveEndUI::kAgreeCaption, InLoveEndUI::kRefuseCaption))
            ->cancelSignal.connect([this] { note("refused"); });
        EXPECT_THAT(texts(), IsSupersetOf({shown, "同意", "婉拒"}));
        press("onNoBtn");
    }
    EXPECT_THAT(takeEvents(), ElementsAre("1005", "refused", "refused", "refused"));
    // Each answer took its dialog away, so no text may be left on screen.
    EXPECT_THAT(texts(), IsEmpty());
}

} // namespace
