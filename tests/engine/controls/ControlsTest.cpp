/*
 * Sends simulated touches to buttons, menu items and sliders and checks the clicks, reported
 * values and drawn colours that result. The fixture puts one button inside a dialog that also
 * listens for touches, so the dialog's counter shows which touches the button let through.
 * Pictures are plain coloured rectangles, which lets a single pixel tell which one is drawn.
 */
#include "controls/Button.h"
#include "controls/Menu.h"
#include "controls/Slider.h"
#include "engine/support/EngineTest.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"
#include "scene/TextNode.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct PlainLabel : TextNode {
    void setString(const std::string& newText) override { text = newText; }
    const std::string& getString() const override { return text; }
    void setFontSize(float) override {}

    std::string text;
};

struct Dialog : Layer {
    // Claims every touch that reaches it, so a count of zero means that something else took them
    // first.
    bool ccTouchBegan(const Touch&) override {
        ++touches;
        return true;
    }

    int touches = 0;
};

Ref<SpriteFrame> frameOf(Color color, int width = 40, int height = 20) {
    return SpriteFrame::create(Texture::create(width, height, withAlpha(color, kOpaque)));
}

class ControlsTest : public EngineTest {
protected:
    ControlsTest() {
        setLabelFactory([] { return make<PlainLabel>(); });
        button->setPosition(middle);
        button->setOnClick([this] { ++clicks; });
        // The dialog listens at the controls' default priority, so the button has to win by its
        // place in the tree, not by a better number.
        dialog->enableTouch(Control::kDefaultTouchPriority);
        dialog->addChild(button);
        show(dialog);
    }

    const Vec2 middle{100, 100};
    Ref<Dialog> dialog = make<Dialog>();
    Ref<Button> button = Button::create(frameOf(kRed), frameOf(kGreen), frameOf(kBlue));
    int clicks = 0;
};

TEST_F(ControlsTest, AButtonBeatsItsDialogAndClicksWhenTheFingerLiftsOnIt) {
    dialog->setScale(2);
    const Rect bounds = button->worldBounds();
    dialog->setPosition(middle - bounds.center());
    // At scale 2 the 40 by 20 button reaches 40 and 20 from its centre, so (38, 18) is just
    // inside; unscaled it would miss. The drag below ends at 45, just outside, and must not click.
    tap(middle + Vec2(38, 18));
    EXPECT_EQ(clicks, 1);

    drag(middle, middle + Vec2(45, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dialog->touches, 0);
}

TEST_F(ControlsTest, ADisabledOrHiddenButtonLetsTouchesThrough) {
    button->setEnabled(false);
    tap(middle);
    button->setEnabled(true);
    // Hides the button along with its parent. The dialog itself still gets the tap, which makes
    // its count 2.
    dialog->setVisible(false);
    tap(middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dialog->touches, 2);
}

TEST_F(ControlsTest, AButtonShowsThePictureAndTitleOfItsState) {
    button->setContentSize({100, 40});
    // Set after the size, so the 40 by 20 picture must stretch to 100 by 40 and not shrink the
    // button.
    button->setFrame(ControlState::Normal, frameOf(kYellow));
    button->setTitle("go");
    button->setTitle(ControlState::Disabled, "wait");
    button->setTitleColor(ControlState::Highlighted, kBlack);
    const auto expectLook = [&](Color picture, const char* title, Color titleColor) {
        render();
        // This point lies inside the stretched button but outside the picture's own 40 by 20.
        EXPECT_THAT(colorAt(middle + Vec2(45, 15)), IsColor(picture));
        EXPECT_EQ(button->titleLabel()->getString(), title);
        EXPECT_EQ(button->titleLabel()->color(), titleColor);
    };

    expectLook(kYellow, "go", kWhite);
    touchDown(middle);
    expectLook(kGreen, "go", kBlack);
    touchMove({300, 300});
    expectLook(kYellow, "go", kWhite);
    touchMove(middle);
    button->setEnabled(false);
    touchUp(middle);
    expectLook(kBlue, "wait", kWhite);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AButtonMayCloseItsOwnWindow) {
    const Weak<Button> weak = button;
    // Destroys the button during its own click: the test has dropped its references, so the scene
    // holds the last ones.
    button->setOnClick([](Node* sender) { sender->parent()->removeFromParent(); });
    button.reset();
    dialog.reset();
    tap(middle);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(ControlsTest, AButtonRemovedWhileHeldWorksWhenItComesBack) {
    touchDown(middle);
    dialog->removeFromParent();
    // The finger lifts while the button is out of the scene, so removal itself has to end the
    // press.
    touchUp(middle);
    show(dialog);
    EXPECT_EQ(button->state(), ControlState::Normal);
    tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, MenuItemsFollowTheirMenusPriority) {
    const Ref<MenuItem> item = MenuItem::create(frameOf(kRed));
    item->setPosition(middle);
    item->setOnClick([this] { clicks += 10; });
    const Ref<Menu> menu = Menu::create();
    menu->setTouchPriority(2);
    menu->addChild(item);
    show(menu);

    tap(middle);
    // Lower numbers are asked first: at 2 the button got the tap and added 1, at 0 the item gets
    // it and adds 10. The item was added before this change and still has to follow it.
    menu->setTouchPriority(0);
    tap(middle);
    EXPECT_EQ(clicks, 11);
}

TEST_F(ControlsTest, ASliderReportsDragsAndSetValuesWithinItsRange) {
    Slider* slider = show(Slider::create(frameOf(kBlue), frameOf(kGreen), frameOf(kRed, 10, 30)), {400, 200});
    slider->setContentSize({200, 20});
    slider->setRange(10, 50);
    std::vector<float> reports;
    slider->setOnValueChanged([&](float value) { reports.push_back(value); });

    // The bar spans x 300 to 500, so 350 is a quarter of the way: 10 + 0.25 * 40 = 20. At y 213
    // the touch is above the 20 high bar but within the height of the 30 high knob.
    touchDown({350, 213});
    touchMove({700, 400});
    touchUp({700, 400});
    slider->setValue(-5);
    slider->setValue(30);
    // Dragging to 700 is held at 50 and setting -5 at 10; lifting the finger at the same place
    // reports nothing more.
    EXPECT_THAT(reports, ElementsAre(20, 50, 10, 30));

    render();
    EXPECT_THAT(colorAt({310, 200}), IsColor(kGreen));
    EXPECT_THAT(colorAt({400, 200}), IsColor(kRed));
    EXPECT_THAT(colorAt({490, 200}), IsColor(kBlue));
}

} // namespace
} // namespace engine
