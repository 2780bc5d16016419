/*
 * Shows the creation screen and keeps the chosen class and sex, which showChoice turns into
 * pictures, button states and an introduction. The name lives in the text field alone. Presses are
 * handed to CreateRole, which reads the choices back from here when it needs them. Leaving takes
 * two steps: a timeline runs with most buttons ignored, and at its end the stored purpose decides
 * which of CreateRole's methods is called.
 */
#include "app/roles/CreateRoleUi.h"

#include "app/Backdrop.h"
#include "app/roles/CreateRole.h"
#include "app/roles/RoleFrames.h"
#include "foundation/text/StringMgr.h"
#include "layout/Timelines.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"

namespace {

// These tags are looked up in the loaded layout, so they must agree with the numbers given there.
constexpr int kTagFigure = 0;
constexpr int kTagIntroduction = 1;
constexpr int kTagClassChoices = 2; ///< Its children are tagged with their classes.
constexpr int kTagNameFrame = 3;
constexpr int kTagCreateButton = 4;
constexpr int kTagTypingMarker = 7;
constexpr int kTagBackdrop = 8;

// In the introduction.
constexpr int kTagClassMark = 0;
constexpr int kTagTextArea = 1;
constexpr int kTagAttributes = 2;
// Given by addIntroduction to the label that it adds itself.
constexpr int kTagText = 3;

// In the name frame.
constexpr int kTagMaleButton = 5;
constexpr int kTagFemaleButton = 6;

// The two factors cancel out: an area 300 wide gets a label about 400 wide, which is drawn at
// three quarters and so fills about 300 again. Smaller text thus wraps at the edge of the area.
constexpr float kIntroductionWidening = 1.333F;
constexpr float kIntroductionScale = 0.75F;
/// Plus the class.
constexpr int kTextIntroductions = 307;

constexpr std::array kClasses{kClassWarrior, kClassMage, kClassAssassin};

// Only for the classes in kClasses. The pointer is followed unchecked, and framesOfRoleType gives
// null for a number outside its table.
const RoleFrames& framesOf(EClassType roleClass, ESex sex) {
    return *framesOfRoleType(roleTypeOf(roleClass, sex == kSexMale));
}

} // namespace

Selectors CreateRoleUi::selectors() {
    return {
        {"onRandNameBtn", &CreateRoleUi::onRandNameBtn},   {"onCreateRoleBtn", &CreateRoleUi::onCreateRoleBtn},
        {"onFanHuiBtn", &CreateRoleUi::onFanHuiBtn},       {"onMaleBtn", [this] { chooseSex(kSexMale); }},
        {"onWomanBtn", [this] { chooseSex(kSexFemale); }},
    };
}

void CreateRoleUi::onNodeLoaded() {
    centerOnScreen();
    stretchOverScreen(child(kTagBackdrop));
    addIntroduction();
    for (const int roleClass : kClasses) {
        if (auto* choice = child<TouchNode>(kTagClassChoices, roleClass))
            choice->touchSignal.connect(this, &CreateRoleUi::onClassTouched);
    }
    // Comes after addIntroduction, since it also fills in the introduction's text.
    showChoice();

    nameField_ = createInputWithContent(child(kTagNameFrame), kFontNormal, /*useNodeSize=*/false);
    if (nameField_) {
        nameField_->setDelegate(this);
        addChild(nameField_);
    }
    enableTouch(kTouchWindow, engine::TouchMode::Sharing);
}

void CreateRoleUi::addIntroduction() {
    Node* area = child(kTagIntroduction, kTagTextArea);
    if (!area)
        return;
    const Size size = area->contentSize();
    introduction_ = RichLabel::create({}, {size.width * kIntroductionWidening, size.height});
    introduction_->setAnchor(engine::kAnchorTopLeft);
    introduction_->setPosition(area->position());
    introduction_->setScale(kIntroductionScale);
    // Added beside the area and not inside it, because the position copied from the area is
    // measured in their common parent.
    area->parent()->addChild(introduction_, 0, kTagText);
}

void CreateRoleUi::showChoice() {
    // The sex only serves to reach a row of the table, as both rows of a class share the same
    // class frames.
    for (const int roleClass : kClasses)
        showClassChosen(child(kTagClassChoices, roleClass), framesOf(roleClass, sex_).ofClass, roleClass == class_);
    // The button of the current sex is disabled, which leaves only the other one to press.
    setBtnEnabled(child<Button>(kTagNameFrame, kTagMaleButton), sex_ != kSexMale);
    setBtnEnabled(child<Button>(kTagNameFrame, kTagFemaleButton), sex_ != kSexFemale);

    const RoleFrames& frames = framesOf(class_, sex_);
    showFrame(child<Sprite>(kTagFigure), frames.figure);
    showFrame(child<Sprite>(kTagIntroduction, kTagClassMark), frames.ofClass.introductionMark);
    showFrame(child<Sprite>(kTagIntroduction, kTagAttributes), frames.ofClass.attributes);
    setLabelString(introduction_, uiText(kTextIntroductions + class_));
}

void CreateRoleUi::onClassTouched(TouchNode* choice, bool) {
    // Stores the touched class and compares it with the former one in a single step. Touching the
    // chosen class again therefore changes nothing and makes no sound.
    if (std::exchange(class_, choice->tag()) == choice->tag())
        return;
    showChoice();
    playSound(kSoundSelect);
}

// Leaves the name as it is, even one that was suggested for the other sex.
void CreateRoleUi::chooseSex(ESex sex) {
    if (!buttonsEnabled_)
        return;
    sex_ = sex;
    showChoice();
}

std::string CreateRoleUi::name() const {
    return nameField_ ? nameField_->getString() : std::string();
}

void CreateRoleUi::setName(const std::string& name) {
    setLabelString(nameField_, name);
}

void CreateRoleUi::updateBtn() {
    setBtnEnabled(child<Button>(kTagCreateButton), !name().empty());
}

void CreateRoleUi::onRandNameBtn() {
    if (!buttonsEnabled_)
        return;
    // The controller reads the chosen sex from this screen and puts the name back through setName.
    CreateRole::getInstance()->onRandNameBtnPressed();
    playSound("UISound/dianjijineng");
}

void CreateRoleUi::onCreateRoleBtn() {
    if (!buttonsEnabled_)
        return;
    playSound(kSoundSmallButton);
    CreateRole::getInstance()->onCreateBtnPressed();
}

void CreateRoleUi::onFanHuiBtn() {
    if (!buttonsEnabled_)
        return;
    // CreateRole hears of the press only when the timeline has ended.
    runTimeline(Purpose::Back);
    playSound(kSoundOut);
}

void CreateRoleUi::runTimeline(Purpose purpose) {
    engine::Timelines* timelines = engine::Timelines::of(this);
    // Without timelines nothing is changed: the buttons keep working and no later step follows.
    if (!ensure(timelines))
        return;
    // Keeps a further press from starting another timeline and replacing the purpose of this one.
    buttonsEnabled_ = false;
    purpose_ = purpose;
    timelines->setCompletionCallback([this] { onTimelineEnded(); });
    // Created and Back share the closing timeline, so only purpose_ tells them apart when it ends.
    timelines->play(purpose == Purpose::Start ? "create_begin_anima" : "create_bace_anima");
}

// After Start it merely gives the buttons back. The other two purposes leave the screen through
// CreateRole.
void CreateRoleUi::onTimelineEnded() {
    buttonsEnabled_ = true;
    if (purpose_ == Purpose::Created)
        CreateRole::getInstance()->onCreateSelector();
    else if (purpose_ == Purpose::Back)
        CreateRole::getInstance()->onBackBtnPressed();
}

bool CreateRoleUi::ccTouchBegan(const Touch& touch) {
    return focusIfTouched(nameField_, touch);
}

bool CreateRoleUi::onTextFieldAttachWithIME(MarkupTextField*) {
    setNodeVisible(child(kTagTypingMarker), true);
    return false;
}

bool CreateRoleUi::onTextFieldDetachWithIME(MarkupTextField*) {
    setNodeVisible(child(kTagTypingMarker), false);
    return false;
}
