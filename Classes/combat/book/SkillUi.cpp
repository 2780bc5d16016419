/*
 * Shows a grid of skills beside a description panel and raises or opens the selected skill. A
 * selection in the grid reaches setSkill() through selectSignal, which lays a turning snapshot of
 * the old description over the panel before filling in the new one. The button leads to
 * onSkillUPlevels(), either directly or through a confirmation box, and the result comes back
 * later when SkillUi is told to call updateData() or updateDataText(). SkillUi itself holds no
 * state and passes its calls on to the layer.
 */
#include "combat/book/SkillUi.h"

#include "actions/Actions.h"
#include "combat/book/PageTurnAction.h"
#include "combat/book/SkillBookTexts.h"
#include "combat/book/SkillIntroductionUi.h"
#include "combat/book/SkillListItemUiLayer.h"
#include "combat/book/SkillMaterial.h"
#include "combat/skills/SkillManager.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageManager.h"
#include "quests/guide/NewPlayerGuider.h"
#include "render/RenderTexture.h"
#include "render/Renderer.h"
#include "ui/WindowKit.h"

using namespace skill_book_texts;

namespace {

// Tags are looked up within one parent, so the frame and the button can both be 0: the button and
// the grid are children of the frame, the panel a child of the layer.
constexpr int kTagFrame = 0;
constexpr int kTagLevelUpButton = 0;
constexpr int kTagGrid = 1;
constexpr int kTagPanel = 2;

constexpr int kTopSnapshotZ = 16777215;
constexpr float kPageTurnSeconds = 0.5F;
constexpr int kPageCells = 10;

constexpr int kGuideStepSkillLevelUp = 10;

constexpr int kTextConfirmLevelUp = 69;

// A class-bound skill can't be raised here at all. A shared skill can only be opened, so its
// button goes dead once it is open; any other skill must already be open and below the top level.
bool canBeRaised(const SkillDataEx& skill) {
    const int id = skill.data.ID;
    if (isClassBoundSkill(id))
        return false;
    return isSharedSkill(id) ? !skill.opened : skill.opened && skillLevelOf(id) < kTopSkillLevel;
}

/// A picture of the node in its place, upside down and mirrored: the turning page mirrors it back.
Ref<Sprite> takeSnapshot(Node& node) {
    // Scales the node's design size to the screen: a node half as wide as the design gets a canvas
    // half as wide as the screen.
    const Size screen = engine::screenSize();
    const Size size{node.contentSize().width * screen.width / kDesignSize.width,
                    node.contentSize().height * screen.height / kDesignSize.height};
    const auto canvas = engine::RenderTexture::create(size, engine::Renderer::instance().pixelsPerPoint());
    if (!canvas)
        return nullptr;
    const Vec2 place = node.position();
    const Vec2 corner{node.boundingBox().x, node.boundingBox().y};
    // The canvas starts at the origin, so the node is moved there for the drawing and put back
    // afterwards. With its position at (300, 200) and its corner at (100, 50), it is drawn from
    // (200, 150), which puts the corner at (0, 0).
    node.setPosition(place - corner);
    canvas->render(node);
    node.setPosition(place);

    const Ref<Sprite> snapshot = Sprite::createWithTexture(canvas->texture());
    snapshot->setFlipX(true);
    snapshot->setAnchor(engine::kAnchorBottomLeft);
    snapshot->setPosition(corner);
    return snapshot;
}

} // namespace

class SkillUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"studyBtnPressed", &SkillUiLayer::studyBtnPressed}, {"activityBtnPressed", [] {}}};
    }

    void onNodeLoaded() override {
        centerInTabFrame();
        button_ = child<Button>(kTagFrame, kTagLevelUpButton);
        panel_ = child<SkillIntroductionUi>(kTagPanel);
        grid_ = child<SkillListItemUiLayer>(kTagFrame, kTagGrid);
        // Connected before updateData(), whose first selection would otherwise go unheard.
        if (grid_)
            grid_->selectSignal.connect(this, &SkillUiLayer::setSkill);
        updateData();
    }

    void updateData() {
        if (!grid_)
            return;
        // Read before the icons are refreshed, because the same slot may hold another skill
        // afterwards. If slot 3 goes from skill 5 to skill 7, the ids differ and the selection is
        // forced, although the slot is the same. With nothing selected yet, the slot is -1 and
        // std::max turns it into 0.
        const int shownId = grid_->selectedSkillId();
        grid_->updateSkillItmes();
        grid_->select(std::max(grid_->selectedSlot(), 0), grid_->selectedSkillId() != shownId);
        // A skill that has just been opened keeps its id.
        updateDataText();
    }

    void updateDataText() { showSkill(selectedSkill()); }
    void setLevelUpBtnText(const std::string& text) { setBtnTitle(button_, text, kFontNormal); }
    Rect getLevelUpBtnPos() const { return getNodeRect(button_); }

private:
    const SkillDataEx& selectedSkill() const {
        return SkillManager::getInstance()->getSkillDataEx(grid_ ? grid_->selectedSkillId() : kNoSkill);
    }

    // The page is turned first, since the snapshot has to show the previous skill while the panel
    // still holds it.
    void setSkill(int id) {
        turnPage();
        showSkill(SkillManager::getInstance()->getSkillDataEx(id));
    }

    void showSkill(const SkillDataEx& skill) {
        if (panel_)
            panel_->set_data(skill);
        // Skills that are opened once are captioned kOpen until they are open. The caption doesn't
        // depend on whether the button is enabled, which canBeRaised() decides.
        const bool opensOnce = isClassBoundSkill(skill.data.ID) || isSharedSkill(skill.data.ID);
        setLevelUpBtnText(opensOnce && !skill.opened ? kOpen : kRaise);
        setBtnEnabled(button_, canBeRaised(skill));
    }

    /// Each page lies under those that are still turning.
    void turnPage() {
        const Ref<Sprite> page = panel_ ? takeSnapshot(*panel_) : nullptr;
        if (!page)
            return;
        // The first page lies at 16777215, the next at 16777214, and so on. After 1 the count
        // begins again at the top, so a page never gets down to 0. Each page removes itself once
        // it has turned.
        addChild(page, snapshotZ_);
        snapshotZ_ = snapshotZ_ > 1 ? snapshotZ_ - 1 : kTopSnapshotZ;
        page->runAction(
            engine::sequence({make<PageTurnAction>(kPageTurnSeconds, kPageCells, kPageCells), engine::removeSelf()}));
    }

    void studyBtnPressed() {
        const SkillData skill = selectedSkill().data;
        if (skillLevelOf(skill.ID) >= kTopSkillLevel)
            return showTip(kTextAtTopLevel);
        // During this guide step the question is skipped, as it is after the player has ticked the
        // box.
        if (askNoMore_ || NewPlayerGuider::getInstance()->currentStep() == kGuideStepSkillLevelUp)
            onSkillUPlevels();
        else
            askToLevelUp(skill);
        playSound(kSoundTab);
    }

    void askToLevelUp(const SkillData& skill) {
        // Checked before asking, so that nobody confirms something that can't be paid for.
        const SkillMaterial material(skill.ID);
        if (!material.isInBag())
            return showTip(kTextNoMaterial);
        std::string text =
            replaceStr(uiText(kTextConfirmLevelUp), "*", std::to_string(material.needed) + material.name());
        text = replaceStr(replaceStr(text, "**", skill.skillName), "***", skillLevelOf(skill.ID) + 1);
        showConfirmBoxWithCheck(text, kTextAskNoMore)
            .closeWithWindows()
            .onOk(this, &SkillUiLayer::onSkillUPlevels)
            .onCheck(this, [this](bool checked) { askNoMore_ = checked; });
    }

    // Reached from the button and from the confirmation box. The material is counted again here
    // because the bag can change while the box is open. A shared skill is opened by using its item
    // from the bag; any other is raised by a request from the skill manager.
    void onSkillUPlevels() {
        const int id = selectedSkill().data.ID;
        const SkillMaterial material(id);
        PackageManager* inventory = PackageManager::getInstance();
        if (!material.isInBag())
            showTip(kTextNoMaterial);
        else if (isSharedSkill(id))
            inventory->useBagItem(inventory->getItemOfType(EICT_Bag, material.typeId));
        else
            SkillManager::getInstance()->sendSkillLevelUp(id, kNoId, kNoSerial);
    }

    Button* button_ = nullptr;
    SkillListItemUiLayer* grid_ = nullptr;
    SkillIntroductionUi* panel_ = nullptr;
    int snapshotZ_ = kTopSnapshotZ;
    // Belongs to the layer, so each newly loaded window asks again.
    bool askNoMore_ = false;
};

Ref<Node> SkillUi::openUi() {
    return loadLayout<SkillUiLayer, SkillListItemUiLayer, SkillIntroductionUi, SkillItemUiNode>("skillui");
}

void SkillUi::updateData() {
    tellLayer(&SkillUiLayer::updateData);
}

void SkillUi::updateDataText() {
    tellLayer(&SkillUiLayer::updateDataText);
}

void SkillUi::setLevelUpBtnText(const std::string& text) {
    tellLayer(&SkillUiLayer::setLevelUpBtnText, text);
}

Rect SkillUi::getLevelUpBtnPos() const {
    return layer() ? layer()->getLevelUpBtnPos() : Rect();
}
