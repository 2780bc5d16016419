/*
 * Checks labels, text fields, tips and prompts, and the small text and table helpers. The widgets
 * run in a simulated scene whose clock moves only through runFor() and step(), so waiting times
 * are chosen just before or after a change. What the player would read is taken from texts(), and
 * keyboard state from the platform. The fixture aliases only group the tests by subject.
 */
#include "ui/helpers/GameLookups.h"
#include "ui/helpers/Quality.h"
#include "ui/support/UiTest.h"
#include "ui/text/MarkupTextField.h"
#include "ui/tips/PromptTipUi.h"
#include "ui/tips/ToolTip.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Labels = UiTest;
using Tips = UiTest;
using UiHelpers = UiTest;

TEST_F(Labels, ALabelComposesItsMarkupFromPlainText) {
    const auto label = MarkupLabel::create("a<b\nc", 16, engine::kRed);
    EXPECT_EQ(label->markup(), "<p style=\"text-align:center;margin:3px; padding:3px\">\n"
                               "<font face=\"font16\" color=\"#ff0000ff\">a&lt;b<br/>c</font></p>");
    EXPECT_EQ(label->plainText(), "a<b\nc");

    // The opacity becomes the last two hex digits of the colour. The markup takes it up when the
    // label is drawn, hence the render() before the check.
    label->setOpacity(0x80);
    show(label, {100, 100});
    render();
    EXPECT_THAT(label->markup(), HasSubstr("#ff000080"));

    // An empty text gives no markup at all, not an empty paragraph.
    label->setString("");
    EXPECT_EQ(label->markup(), "");
}

TEST_F(Labels, ALabelShowsItsOwnColourWhateverComesFromAbove) {
    const auto label = MarkupLabel::create("a", 16, engine::kRed);
    label->setOpacity(0x80);
    // The label accepts these calls but keeps the switches off, so neither the colour nor the
    // opacity passed down from a parent changes what it shows.
    label->setCascadeColorEnabled(true);
    label->setCascadeOpacityEnabled(true);
    label->setOpacityModifyRGB(true);
    label->updateDisplayedColor(engine::kGreen);
    label->updateDisplayedOpacity(0x10);

    EXPECT_EQ(label->getColor(), engine::kRed);
    EXPECT_EQ(label->getDisplayedColor(), engine::kRed);
    EXPECT_EQ(label->getOpacity(), 0x80);
    EXPECT_EQ(label->getDisplayedOpacity(), 0x80);
    EXPECT_FALSE(label->isCascadeColorEnabled() || label->isCascadeOpacityEnabled() || label->isOpacityModifyRGB());
    EXPECT_THAT(label->markup(), HasSubstr("#ff0000ff")) << "the markup changes at the next draw";
    show(label, {100, 100});
    render();
    EXPECT_THAT(label->markup(), HasSubstr("#ff000080"));
}

TEST_F(Labels, TheSizeFollowsWidthAndFontAtOnce) {
    const auto label = MarkupLabel::create();
    label->setString("天地玄黄宇宙洪荒日月盈昃");
    const Size oneLine = label->contentSize();
    // The fraction is dropped, not rounded: 15.7 becomes 15.
    label->setFontSize(15.7F);
    EXPECT_EQ(label->getFontSize(), 15);
    EXPECT_GT(label->contentSize().width, oneLine.width);
    // A width of 80 forces line breaks, and a height of 0 leaves the label free to grow; it must
    // gain more than one line's 15 points.
    label->setDimensions({80, 0});
    EXPECT_GT(label->contentSize().height, oneLine.height + 15);
}

TEST_F(Labels, AFieldEditsWholeCharactersAndEndsAtEnter) {
    MarkupTextField* field = show(createInputWithContent(nodeAt({100, 100, 200, 30}), 14, true, "名字"));
    EXPECT_EQ(field->worldBounds(), (Rect{100, 100, 200, 30}));
    field->attachWithIME();
    EXPECT_TRUE(platform.keyboardVisible);

    type("侠");
    // The mask has one star per byte: this character takes three bytes in UTF-8, yet counts as
    // one. A single backspace must remove all three, after which the placeholder shows unmasked.
    field->setSecureTextEntry(true);
    EXPECT_THAT(texts(), ElementsAre("***"));
    EXPECT_EQ(field->getCharCount(), 1);
    director().handleDeleteBackward();
    EXPECT_THAT(texts(), ElementsAre("名字"));

    // The line break ends the editing and closes the keyboard, so the letters after it are lost.
    type("ab\ncd");
    EXPECT_EQ(field->getString(), "ab");
    EXPECT_FALSE(platform.keyboardVisible);
}

TEST_F(Labels, AFieldOutlivesItsDelegateAndGivesUpTheKeyboardWithTheScene) {
    // Returning true from these callbacks refuses the change: the typed x is not inserted and the
    // field keeps the keyboard.
    struct Stubborn : MarkupTextFieldDelegate {
        bool onTextFieldInsertText(MarkupTextField*, std::string_view) override { return true; }
        bool onTextFieldDetachWithIME(MarkupTextField*) override { return true; }
    };
    const auto field = MarkupTextField::textFieldWithPlaceHolder("", "", 14);
    show(field)->attachWithIME();
    {
        Stubborn delegate;
        field->setDelegate(&delegate);
        type("x");
        EXPECT_FALSE(field->detachWithIME());
        // Leaving the scene closes the keyboard even though the delegate refuses to let go.
        field->removeFromParent();
        EXPECT_FALSE(platform.keyboardVisible);
    }
    // The delegate is destroyed by now. The field must have forgotten it, or this call would reach
    // a dead object; the text is only "y" because the x was refused.
    field->insertText("y");
    EXPECT_EQ(field->getString(), "y");
}

TEST_F(Tips, TextsTakeTurnsAndARepeatIsDropped) {
    for (const char* text : {"甲", "甲", "乙", "乙"})
        showTip(text);
    // Each text stays for about two seconds: at 1.9 the first still shows, at 2.1 the second, and
    // at 4.1 none. Four calls give two texts, since a repeat of the one before is dropped.
    runFor(1.9F);
    EXPECT_THAT(texts(), ElementsAre("甲"));
    EXPECT_THAT(takeEvents(), IsEmpty());
    runFor(0.2F);
    EXPECT_THAT(texts(), ElementsAre("乙"));
    EXPECT_THAT(takeEvents(), ElementsAre("error"));
    runFor(2);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Tips, TheStripGrowsWithItsTextAndFollowsTheScene) {
    // Holds the first scene alive after it has been replaced.
    const Ref<Scene> oldScene = &scene();
    showTip("短");
    const Node* strip = topmost<MarkupLabel>()->parent();
    // A single character gets the strip's smallest size; a long text later widens it to the text
    // plus 44 points.
    EXPECT_EQ(strip->childByTag(0)->contentSize(), (Size{276, 54}));
    runFor(1.5F);
    ToolTip::getInstance()->closeString();

    director().replaceScene(Scene::create());
    step();
    showTip(std::string(60, 'w'));
    // Together with the 1.5 seconds before, this is longer than one text lasts, so the time must
    // have started anew.
    runFor(1.5F);
    ASSERT_THAT(texts(), SizeIs(1)) << "a new text gets its whole time";
    EXPECT_NEAR(strip->childByTag(0)->contentSize().width, strip->childByTag(1)->contentSize().width + 44, 1);
}

TEST_F(Tips, PromptsComeTwiceASecondAndOnlyThreeStay) {
    for (const char* text : {"1", "2", "3", "4"})
        PromptTipUi::getInstance()->push(text);
    EXPECT_THAT(texts(), ElementsAre("1"));
    // Prompts come at 0, 0.5, 1 and 1.5 seconds. At 1.1 three are up; by 1.6 the fourth has pushed
    // out the first.
    runFor(1.1F);
    EXPECT_THAT(texts(), ElementsAre("1", "2", "3"));
    runFor(0.5F);
    EXPECT_THAT(texts(), ElementsAre("2", "3", "4"));
    EXPECT_EQ(topmost<MarkupLabel>()->worldBounds().origin(), Vec2(6, 145));
    // A prompt lasts about five seconds, so the one from 1.5 is gone at 6.7, and nothing of the
    // prompts stays in the scene.
    runFor(5.1F);
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Tips, PromptsOfAnEarlierWorldDoNotLinger) {
    PromptTipUi::getInstance()->push("旧");
    director().replaceScene(Scene::create());
    step();
    PromptTipUi::getInstance()->push("新");
    EXPECT_THAT(texts(), ElementsAre("新"));
}

TEST_F(UiHelpers, PlaceholdersAreFilledOnceAndInOrder) {
    EXPECT_EQ(replaceStr("得**失**", kPlaceholder, 20), "得20失**");
    EXPECT_EQ(replaceStr("没有", kPlaceholder, "x"), "没有");
    // The stars inside the first inserted text are not taken for a placeholder; the second value
    // goes to the next one of the original text.
    EXPECT_EQ(replaceStrL("**给**", "**", "a**", "**", "b"), "a**给b");
    EXPECT_EQ(quib::getHLStr_N2(7, 16, "#00FF00"), "<font face='font16' color='#00FF00'>7</font>");
    // A hundred characters of three bytes are 300 bytes. The cut at 255 keeps 85 of them whole.
    EXPECT_EQ(convertName(std::u16string(100, u'侠')).size(), 255U);
}

TEST_F(UiHelpers, TablesHaveTheirEdgesRight) {
    const std::vector<std::array<int, 3>> materials{{6000101, 1500082, 1}, {1206, 1300037, 1}, {1207, 1300038, 1},
                                                    {1210, 1300038, 4},    {1214, 1300039, 3}, {1215, 0, 1}};
    for (const auto& [skill, expectedItem, expectedCount] : materials) {
        // Starting from -1 shows that the lookup writes both results, even where the item is 0.
        int item = -1;
        int count = -1;
        get_skillUpCaiLiaoId(skill, item, count);
        EXPECT_EQ(std::pair(item, count), std::pair(expectedItem, expectedCount)) << skill;
    }

    int classType = 0;
    int sex = 0;
    get_roleTypeToClass_Sex(4, classType, sex);
    get_roleTypeToClass_Sex(6, classType, sex);
    EXPECT_EQ(std::pair(classType, sex), std::pair(3, 1));

    EXPECT_STREQ(get_StarLevel_color(3), "#1C86EE");
    EXPECT_EQ(getQualityColor(5), engine::kWhite);
    EXPECT_EQ(converQualityToString(-1), "未鉴定");
    EXPECT_EQ(converQualityToString(6), "");
    // Of the calls above only one leaves an error: -1 has a text of its own, while 6 lies past the
    // known qualities and gives an empty one.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("converQualityToString")));

    // The distance is 250 points, so the move runs at 1000 points a second.
    EXPECT_FLOAT_EQ(createMoveTo({0, 0}, {150, 200})->duration(), 0.25F);
    EXPECT_NEAR(createShakeAction(0.6F)->duration(), 1, 0.001);
}

} // namespace
