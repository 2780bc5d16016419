/*
 * Shows the recipes as groups that open and close in a draggable column, with the chosen recipe's
 * product and materials beside them. A touch reaches both the column, which drags, and the layer,
 * which on release asks the column, then its groups, for the line under the finger. The layer
 * copies that line's recipe, and the exchange button checks it against the bag before passing its
 * id to ExchangeMgr. After a successful exchange the manager calls updateDate, which draws the
 * same recipe with fresh stock.
 */
#include "trade/exchange/ExchangeUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipOpening.h"
#include "quests/activities/ActivityYunMgr.h"
#include "trade/exchange/ExchangeMgr.h"
#include "trade/exchange/ExchangeTexts.h"
#include "ui/WindowKit.h"
#include "ui/lists/ListItemBok.h"
#include "ui/widgets/ClippingNode.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/PopupFrame.h"

namespace {

enum LayerTag : int { kTagPanel, kTagFrame };

enum PanelTag : int {
    kTagProductTouch,
    kTagProductMark,
    kTagProductName,
    kTagProductCell,
    kTagMaterials,
    kTagRecipeView,
    kTagMaterialsMark,
};

enum GroupTag : int { kTagGroupButton = 0, kTagHolder = 2 };
enum CellTag : int { kTagCellItem, kTagCellCount };

// The festival group has the last index, so leaving it out shortens the loop without shifting the
// tabs of the other two.
constexpr int kBasicGroups = 2;
constexpr int kGroupsWithFestival = 3;
constexpr int kFlagFestival = 6;
constexpr int kFlagOn = 1;

/// The band of a group that its button takes; its recipes hang below.
constexpr float kButtonBand = 53;
constexpr Size kGroupSize{139, kButtonBand};
constexpr float kButtonFromTop = 26;
constexpr Size kLineSize{139, 45};
constexpr int kTitleFontSize = kFontNormal;
constexpr Color kLineColor{221, 155, 107};
constexpr Color kChosenLineColor = engine::kWhite;
constexpr float kMaterialGap = 20;
constexpr float kCountScale = 0.75F;
constexpr float kCountX = 0.55F;
constexpr float kCountY = 12;
/// A touch that moves less, squared, chooses a recipe.
constexpr float kMostChoosingDistanceSquared = 5;

constexpr auto kFrameButton = "exchangeui_btn_l_n";
constexpr auto kFrameButtonPressed = "exchangeui_btn_l_h";
constexpr auto kFrameMaterialBack = "exchangeui_item_back";

int stockOf(ItemTypeId typeId) {
    return PackageManager::getInstance()->getItemNumber(EICT_Bag, typeId);
}

/// Where the material at `index` of `count` sits, centred on the container's origin.
float materialX(int index, int count, float width) {
    // With a width of 80 the step is 100: a single material sits at 0, and two sit at -50 and 50.
    // The casts cut the result to whole units.
    const float step = width + kMaterialGap;
    return static_cast<float>(
        static_cast<int>(static_cast<float>(index) * step + step / 2 -
                         static_cast<float>(static_cast<int>(static_cast<float>(count) * step) / 2)));
}

} // namespace

/// One recipe of a group.
class ExchangeItemNode : public BoxItmeNode {
public:
    static Ref<ExchangeItemNode> create() { return make<ExchangeItemNode>(); }

    bool init() override {
        setContentSize(kLineSize);
        const Ref<MarkupLabel> name = MarkupLabel::create("", kTitleFontSize, kLineColor);
        name->setAnchor(engine::kAnchorCenter);
        name->setPosition(kLineSize.center());
        addChild(name, 0, kTagCellItem);
        label_ = name;
        return true;
    }

    void set_date(const ExchangeDate& recipe) {
        // The line keeps its own copy, so choosing it later needs no new lookup in the manager.
        recipe_ = recipe;
        setLabelString(label_, recipe.name);
    }
    const ExchangeDate& date() const { return recipe_; }

    void set_color(Color color) {
        if (label_)
            label_->setColor(color);
    }

private:
    ExchangeDate recipe_;
    MarkupLabel* label_ = nullptr;
};

// Declared ahead because groups and view refer to each other: the view holds the groups, and a
// group tells the view when its height changes. The group's methods follow the view's definition,
// as toggle needs the complete type.
class ExScrView;

/// A group of recipes behind a button that opens and closes it. Its recipes are read on the first opening.
class ExchangeItemFrame : public BoxItmeNode {
public:
    static Ref<ExchangeItemFrame> create() { return make<ExchangeItemFrame>(); }

    bool init() override;
    void set_index(int index) override;
    void setView(ExScrView* view) { view_ = view; }
    BoxItmeNode* onTouch(const Touch& touch) override;

private:
    void toggle();
    void fill();

    // Exists from the start but stays empty until the first opening; its size of 0 is what tells
    // toggle to fill it.
    Ref<ListItemBok<ExchangeItemNode>> recipes_ = ListItemBok<ExchangeItemNode>::create();
    engine::Button* button_ = nullptr;
    Node* holder_ = nullptr;
    ExScrView* view_ = nullptr;
    bool expanded_ = false;
};

/// The groups in a clipped column that the player drags up and down.
class ExScrView : public FromLayout<ClippingNode>, public engine::TouchDelegate {
public:
    void onNodeLoaded() override {
        groups_ = ListItemBok<ExchangeItemFrame>::create();
        groups_->setAnchor(engine::kAnchorBottomLeft);
        groups_->initWith(this);
        addChild(groups_);
        // Read once, when the layout is loaded, so a change of the flag while the window is open
        // adds or removes no group.
        const bool festival = ActivityYunMgr::getInstance()->get_ActyYunData(kFlagFestival) == kFlagOn;
        for (int index = 0; index < (festival ? kGroupsWithFestival : kBasicGroups); ++index) {
            const Ref<ExchangeItemFrame> group = ExchangeItemFrame::create();
            groups_->addItme(group.get());
            // The index is more than a position: it picks the button's title and is the tab whose
            // recipes the group reads.
            group->set_index(index);
            group->setView(this);
        }
        groups_->updateDisplay();
        // The column is anchored at its bottom left, so its top meets the view's top when y is the
        // view's height less its own.
        groups_->setPositionY(contentSize().height - groups_->contentSize().height);
    }

    void onEnter() override {
        FromLayout::onEnter();
        // Sharing leaves the touch to others as well: the layer needs the same one to tell a tap
        // on a recipe from a drag.
        listenForTouches(kTouchWindow, engine::TouchMode::Sharing);
    }

    void onExit() override {
        stopListeningForTouches();
        FromLayout::onExit();
    }

    bool ccTouchBegan(const Touch& touch) override {
        lastPoint_ = toNodeSpace(touch.location);
        return isTouchOnNodeContent(this, touch);
    }

    void ccTouchMoved(const Touch& touch) override {
        const Vec2 point = toNodeSpace(touch.location);
        // Moves by the step since the last event, not since the touch began. As lastPoint_
        // advances even when clamp holds the column back, reversing the drag at an end moves it at
        // once.
        groups_->setPositionY(groups_->position().y + point.y - lastPoint_.y);
        clamp();
        lastPoint_ = point;
    }

    void ccTouchEnded(const Touch& touch) override { lastPoint_ = toNodeSpace(touch.location); }

    /// Stacks the groups again, keeping the column's top where it was.
    void updateH() {
        // The top has to be taken before updateDisplay changes the height. A column 450 high at y
        // -150 has its top at 300; grown to 540, it goes to -240, so the new lines appear
        // downwards.
        const float top = groups_->position().y + groups_->contentSize().height;
        groups_->updateDisplay();
        groups_->setPositionY(top - groups_->contentSize().height);
        clamp();
    }

    /// The recipe under the touch, or null.
    ExchangeItemNode* onTouch(const Touch& touch) const {
        // The cast holds because a group answers with a line from its own list, and fill puts
        // nothing but ExchangeItemNode there.
        for (size_t index = 0; index < groups_->size(); ++index)
            if (BoxItmeNode* line = groups_->_at(index)->onTouch(touch))
                return static_cast<ExchangeItemNode*>(line);
        return nullptr;
    }

private:
    void clamp() {
        // For a column taller than the view, y runs from lowest, where the top shows, up to 0,
        // where the bottom shows. A view of 300 and a column of 450 give -150 to 0.
        const float lowest = contentSize().height - groups_->contentSize().height;
        groups_->setPositionY(std::clamp(groups_->position().y, std::min(lowest, 0.F), 0.F));
    }

    Ref<ListItemBok<ExchangeItemFrame>> groups_;
    Vec2 lastPoint_;
};

bool ExchangeItemFrame::init() {
    setContentSize(kGroupSize);
    const Ref<engine::Button> button = createControlButton("", kFrameButton, kFrameButtonPressed, kFrameButton);
    button->setPosition({kGroupSize.width / 2, kGroupSize.height - kButtonFromTop});
    button->setOnClick([this] { toggle(); });
    addChild(button, 0, kTagGroupButton);
    button_ = button;
    const Ref<Node> holder = Node::create();
    holder->setContentSize({kGroupSize.width, 0});
    // This comes to 0, the node's bottom. The holder stays there while toggle makes the node
    // taller, so the lines fill the space under the button.
    holder->setPositionY(kGroupSize.height - kButtonBand);
    holder->addChild(recipes_);
    addChild(holder, 0, kTagHolder);
    holder_ = holder;
    return true;
}

void ExchangeItemFrame::set_index(int index) {
    // The base keeps the index, which fill later reads back as the tab. An index without a title
    // still gets this far, but its button stays untitled.
    BoxItmeNode::set_index(index);
    if (ensure(button_) && index >= 0 && index < std::ssize(exchange_texts::kGroupTitles))
        setBtnTitle(button_, exchange_texts::kGroupTitles[static_cast<size_t>(index)], kTitleFontSize);
}

void ExchangeItemFrame::fill() {
    std::vector<ExchangeDate> recipes;
    // For a tab without recipes the vector stays empty, so the group opens with no lines and is
    // looked up again at the next opening.
    ExchangeMgr::getInstance()->get_ExchangeDate(get_index(), recipes);
    for (const ExchangeDate& recipe : recipes) {
        const Ref<ExchangeItemNode> line = ExchangeItemNode::create();
        line->set_date(recipe);
        recipes_->addItme(line.get());
    }
    recipes_->setContentSize({kLineSize.width, kLineSize.height * static_cast<float>(recipes_->size())});
    recipes_->updateDisplay();
}

void ExchangeItemFrame::toggle() {
    expanded_ = !expanded_;
    if (expanded_) {
        if (recipes_->size() == 0)
            fill();
        holder_->setContentSize(recipes_->contentSize());
        recipes_->setPosition({0, 0});
    } else {
        holder_->setContentSize({holder_->contentSize().width, 0});
        // The lines are moved two screens away instead of being removed. They keep their colour,
        // and the layer's weak pointer to the chosen one stays good while the group is closed.
        recipes_->setPosition(engine::screenSize().toVec2() * 2.F);
    }
    // With a list 135 high the node becomes 188 high and the button's y 162, still 26 below the
    // top. The size must be set before updateH, which stacks the groups by it.
    setContentSize({holder_->contentSize().width, holder_->contentSize().height + kButtonBand});
    button_->setPositionY(contentSize().height - kButtonFromTop);
    if (view_)
        view_->updateH();
}

BoxItmeNode* ExchangeItemFrame::onTouch(const Touch& touch) {
    // A closed or empty group never answers, so the search goes on to the next one.
    if (recipes_->size() == 0 || !expanded_ || !isTouchOnNodeContent(recipes_, touch))
        return nullptr;
    return recipes_->onTouch(touch);
}

/// One material: its icon, and the bag's stock of it beside the count that the recipe takes.
class EXstuffItemNode : public Sprite {
public:
    static Ref<EXstuffItemNode> create() { return make<EXstuffItemNode>(); }

    bool init() override {
        setFrameName(kFrameMaterialBack);
        const Ref<ItemNode> cell = ItemNode::create();
        cell->setPosition(contentSize().center());
        addChild(cell, 0, kTagCellItem);
        cell_ = cell;
        const Ref<MarkupLabel> count = MarkupLabel::create("", kFontNormal);
        count->setScale(kCountScale);
        count->setPosition({kCountX * contentSize().width, kCountY});
        addChild(count, 1, kTagCellCount);
        count_ = count;
        const Ref<TouchNode> touch = TouchNode::create();
        touch->setContentSize(contentSize());
        touch->touchSignal.connect(this, [this](TouchNode* node, bool tapped) {
            if (tapped && cell_->isBlaank())
                openItemTip_32(node->parent()->toWorldSpace(node->position()), typeId_);
        });
        addChild(touch);
        return true;
    }

    void set_date(ItemTypeId typeId, int count) {
        typeId_ = typeId;
        cell_->setBlank();
        cell_->setDataId(typeId);
        // Read from the bag at each call. A stock of 3 for a need of 5 shows "3/5" in red; "5/5"
        // is already green.
        const int stock = stockOf(typeId);
        setLabelString(count_, fmt::format("{}/{}", stock, count));
        count_->setColor(stock >= count ? engine::kGreen : engine::kRed);
    }

private:
    ItemNode* cell_ = nullptr;
    MarkupLabel* count_ = nullptr;
    ItemTypeId typeId_ = 0;
};

class ExchangeUiLayer : public UiLayer {
public:
    Selectors selectors() override { return {{"onDuiHuanBtn", &ExchangeUiLayer::onDuiHuanBtn}}; }

    void onNodeLoaded() override {
        panel_ = child(kTagPanel);
        centerOnScreen();
        frame_ = child<util2ui>(kTagFrame);
        if (frame_)
            frame_->set_uiTage(kUiExchange);
        if (auto* product = childOf<TouchNode>(panel_, kTagProductTouch)) {
            product->touchSignal.connect(this, [this](TouchNode* node, bool tapped) {
                if (tapped)
                    openProductTip(*node);
            });
            productCell_ = ItemNode::addAt(product, kTagProductCell);
        }
        view_ = childOf<ExScrView>(panel_, kTagRecipeView);
        // The layer listens at kTouchBehindWindow, while the column and the buttons use
        // kTouchWindow.
        swallowTouches(kTouchBehindWindow);
        setAllChildernButtonPriority(this, kTouchWindow);
        coverResidentUi();
    }

    /// Shows a recipe's product and materials; an empty recipe for null.
    void set_selectDate(ExchangeItemNode* line) {
        // The recipe is copied next to the weak pointer, so the product tip and the exchange
        // button work from the copy and need no line. For null the copy has id 0, which turns the
        // button off.
        chosenLine_ = line;
        recipe_ = line ? line->date() : ExchangeDate();
        if (productCell_) {
            productCell_->setBlank();
            productCell_->setDataId(recipe_.productId);
        }
        setNodeVisible(childOf(panel_, kTagProductTouch), true);
        Node* name = childOf(panel_, kTagProductName);
        setLabelString(name, recipe_.name);
        setNodeVisible(name, true);
        set_stuffItem();
        setNodeVisible(childOf(panel_, kTagMaterialsMark), true);
        setNodeVisible(childOf(panel_, kTagProductMark), true);
    }

    // Choosing the same line again rebuilds the material cells and so reads the stock anew. With
    // no line chosen, or with the line gone, the empty recipe is shown.
    void updateDate() { set_selectDate(chosenLine_.get()); }

private:
    bool ccTouchBegan(const Touch& touch) override {
        if (!frame_ || !frame_->onTouch(touch))
            return false;
        // Kept in the panel's space, as the end point is, so that the distance between them is
        // measured in one scale.
        startPoint_ = panel_ ? panel_->toNodeSpace(touch.location) : touch.location;
        return true;
    }

    void ccTouchEnded(const Touch& touch) override {
        // The release must lie inside the view: lines dragged beyond its edge are clipped from
        // sight but still have an area that would answer.
        if (!view_ || !panel_ || !isTouchOnNodeContent(view_, touch))
            return;
        const Vec2 moved = panel_->toNodeSpace(touch.location) - startPoint_;
        // A move of (2, 0) gives 4 and still chooses; (2, 1) gives 5 and counts as a drag.
        if (glm::dot(moved, moved) >= kMostChoosingDistanceSquared)
            return;
        ExchangeItemNode* line = view_->onTouch(touch);
        if (!line)
            return;
        // The old line is reset before the new one is coloured; in the other order, tapping the
        // chosen line again would leave it looking unchosen.
        if (ExchangeItemNode* previous = chosenLine_.get())
            previous->set_color(kLineColor);
        line->set_color(kChosenLineColor);
        set_selectDate(line);
    }

    void set_stuffItem() {
        Node* materials = childOf(panel_, kTagMaterials);
        if (!materials)
            return;
        // The cells are built anew for each recipe, so those of the last one must go first or they
        // would lie under the new ones.
        materials->removeAllChildren();
        const int count = static_cast<int>(recipe_.materials.size());
        for (int index = 0; index < count; ++index) {
            const auto& [typeId, needed] = recipe_.materials[static_cast<size_t>(index)];
            const Ref<EXstuffItemNode> cell = EXstuffItemNode::create();
            cell->set_date(typeId, needed);
            cell->setPositionX(materialX(index, count, cell->contentSize().width));
            materials->addChild(cell, 0, index);
        }
        materials->setVisible(true);
    }

    void openProductTip(const Node& node) const {
        if (productCell_ && productCell_->isBlaank() && recipe_.productId != 0)
            openItemTip_32(node.position(), recipe_.productId);
    }

    void onDuiHuanBtn() {
        // An id of 0 means that no recipe is shown. Past this, the first material that falls short
        // ends the attempt with a tip, before the player is asked anything.
        if (recipe_.id == 0)
            return;
        for (const auto& [typeId, needed] : recipe_.materials)
            if (stockOf(typeId) < needed)
                return showTipText(exchange_texts::kNotEnoughMaterials);
        ExchangeMgr::getInstance()->onDuiHuan(recipe_.id);
    }

    Node* panel_ = nullptr;
    util2ui* frame_ = nullptr;
    ExScrView* view_ = nullptr;
    ItemNode* productCell_ = nullptr;
    ExchangeDate recipe_;
    // Weak because the line belongs to its group's list; it reads as null once the line is gone.
    Weak<ExchangeItemNode> chosenLine_;
    Vec2 startPoint_;
};

Ref<Node> ExchangeUi::openUi() {
    playSound(kSoundWindowOpen);
    // The view's class is named along with the layer's, since onNodeLoaded looks for a child of
    // that type in the layout.
    return loadLayout<ExchangeUiLayer, ExScrView>("exchangeui");
}

void ExchangeUi::updateDate() {
    tellLayer(&ExchangeUiLayer::updateDate);
}

ExchangeUiLayer* ExchangeUi::getUiLayer() {
    return layer();
}
