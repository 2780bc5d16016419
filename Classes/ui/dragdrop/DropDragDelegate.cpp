/*
 * Follows one touch at a time from a cell to its outcome. The start of the touch finds the layer
 * that owns the cell and notes the source; the first move that counts as a drag creates an icon;
 * the end leads to a drop if there is an icon, or to a tap if the finger did not drag. Registered
 * layers are asked in list order, while DragItems looks up stacks and moves them. init() must come
 * before attachToScene(), which needs the drag layer.
 */
#include "ui/dragdrop/DropDragDelegate.h"

#include "foundation/text/TextUtil.h"
#include "scene/Director.h"
#include "ui/UiHost.h"
#include "ui/dialogs/InputMessageBox.h"
#include "ui/dragdrop/DragDropTexts.h"
#include "ui/helpers/NodeHelpers.h"

using namespace drag_drop_texts;

namespace {

constexpr float kDoubleTapSeconds = 0.2F;
constexpr float kIconScale = 1.5F;
constexpr int kTagIcon = 1;
constexpr int kWholeStack = 0;
constexpr auto kSingleTapTimer = "singleTap";

// Relies on the order of EItemConType: every value from EICT_Bag to EICT_KungfuEquipment counts as
// inventory.
bool isInventory(EItemConType container) {
    return container >= EICT_Bag && container <= EICT_KungfuEquipment;
}

std::optional<DragItems::Stack> stackAt(DragCell cell) {
    DragItems* items = uiHost().dragItems();
    return items ? items->stackAt(cell) : std::nullopt;
}

// Only inventory cells are checked for a stack: an empty or locked one cannot be dragged, while
// any numbered cell elsewhere can.
bool isDraggable(DragCell cell) {
    if (cell.index == DropDragInterface::kNoCell)
        return false;
    if (!isInventory(cell.container))
        return true;
    const auto stack = stackAt(cell);
    return stack && !stack->locked;
}

void moveItem(DragCell from, DragCell to, int count) {
    if (DragItems* items = uiHost().dragItems())
        items->move(from, to, count);
}

} // namespace

DropDragDelegate* DropDragDelegate::getInstance() {
    return &singleton<DropDragDelegate>();
}

void DropDragDelegate::init() {
    if (ensure(!dragLayer_))
        dragLayer_ = Node::create();
}

void DropDragDelegate::attachToScene() {
    Node* scene = uiHost().worldScene();
    if (!ensure(dragLayer_ && scene))
        return;
    scene->addChild(dragLayer_, kZDraggedItem);
    listenForTouches(kTouchDragDrop);
}

void DropDragDelegate::detachFromScene() {
    stopListeningForTouches();
    // The delegate outlives the scene, so a touch or tap in progress must not carry over to the
    // next one.
    release();
    dropPendingTap();
    if (ensure(dragLayer_))
        dragLayer_->removeFromParent();
}

void DropDragDelegate::destroy() {
    dragLayer_.reset();
}

void DropDragDelegate::addDropLayer(DropDragInterface* layer) {
    if (!ensure(layer))
        return;
    // Holds the layer while removeDropLayer() drops the list's own reference.
    const Ref<DropDragInterface> added = layer;
    removeDropLayer(layer);
    layers_.insert(layers_.begin(), added);
}

void DropDragDelegate::removeDropLayer(DropDragInterface* layer) {
    if (ensure(layer))
        std::erase_if(layers_, [layer](const DropDragInterface* listed) { return listed == layer; });
}

/// The first layer that answers true. A layer may close windows while it is asked.
template <class Question>
DropDragInterface* DropDragDelegate::askLayers(Question question) {
    // The copy keeps the loop valid and the layers alive when a question changes the list.
    // Membership is checked again before each question, so a layer removed during an earlier one
    // is skipped.
    for (DropDragInterface* layer : std::vector(layers_)) {
        const bool stillListed = std::ranges::find(layers_, layer, &Ref<DropDragInterface>::get) != layers_.end();
        if (stillListed && question(*layer))
            return layer;
    }
    return nullptr;
}

bool DropDragDelegate::ccTouchBegan(const Touch& touch) {
    if (held_)
        return false;
    short index = DropDragInterface::kNoCell;
    const DropDragInterface* touched = askLayers([&](DropDragInterface& layer) {
        auto result = DropDragInterface::kMiss;
        index = layer.getItemBegin(touch, result);
        return result == DropDragInterface::kHit;
    });
    if (!touched)
        return false;
    // A hit claims the touch even on kNoCell or a locked stack: it cannot become a drag, but may
    // still end as a tap.
    held_ = true;
    source_ = {touched->getConType(), index};
    canDrag_ = isDraggable(source_);
    sourceShowNum_ = touched->dragItemShowNum();
    sourceDoubleClick_ = touched->enableDoubleClick();
    return true;
}

void DropDragDelegate::ccTouchMoved(const Touch& touch) {
    if (!canDrag_ || !dragEnabled || !dragLayer_)
        return;
    if (!dragIcon_ && isDrag(touch))
        beginDrag();
    if (dragIcon_)
        dragIcon_->setPosition(dragLayer_->toNodeSpace(touch.location));
}

void DropDragDelegate::beginDrag() {
    DragItems* items = uiHost().dragItems();
    dragIcon_ = items ? items->createIcon(source_, sourceShowNum_) : nullptr;
    if (!dragIcon_) {
        canDrag_ = false;
        return;
    }
    dragIcon_->setScale(kIconScale);
    dragLayer_->addChild(dragIcon_, 0, kTagIcon);
}

void DropDragDelegate::ccTouchEnded(const Touch& touch) {
    // Read before release(), which clears the icon. source_ survives release(), and drop() needs
    // it.
    const bool dragged = dragIcon_ != nullptr;
    release();
    if (dragged)
        drop(touch);
    else if (!isDrag(touch))
        onTap(touch);
}

void DropDragDelegate::ccTouchCancelled(const Touch&) {
    release();
}

void DropDragDelegate::release() {
    held_ = false;
    canDrag_ = false;
    if (dragIcon_)
        std::exchange(dragIcon_, nullptr)->removeFromParent();
}

void DropDragDelegate::drop(const Touch& touch) {
    short index = DropDragInterface::kNoCell;
    const DropDragInterface* receiver = askLayers([&](DropDragInterface& layer) {
        auto result = DropDragInterface::kMiss;
        index = layer.getItemEnd(touch, result, source_.container, source_.index);
        return result == DropDragInterface::kHit;
    });
    if (!receiver || index == DropDragInterface::kNoCell)
        return;
    const DragCell target{receiver->getConType(), index};
    // Between different containers a whole stack moves, and only when both are inventory; other
    // pairs are ignored.
    if (target.container == source_.container)
        dropInSameContainer(target);
    else if (isInventory(source_.container) && isInventory(target.container))
        moveItem(source_, target, kWholeStack);
}

void DropDragDelegate::dropInSameContainer(DragCell target) {
    if (target.container == EICT_KungfuEquipment)
        return;
    if (target.container == EICT_Bag) {
        const auto stack = stackAt(source_);
        if (!stack)
            return;
        // A stack of 5 dropped on an empty bag cell asks how many to move; on an occupied cell, or
        // with a single item, the whole stack moves at once.
        if (stack->count != 1 && !stackAt(target)) {
            // Kept apart from source_, which the next touch on a cell overwrites while the box
            // waits for its answer.
            splitSource_ = source_;
            splitTarget_ = target;
            onSplitItemMessageBoxYes();
            return;
        }
    }
    moveItem(source_, target, kWholeStack);
}

void DropDragDelegate::onSplitItemMessageBoxYes() {
    const auto stack = stackAt(splitSource_);
    if (!ensure(splitSource_.container == EICT_Bag && stack))
        return;
    InputMessageBox* box = InputMessageBox::getInstace();
    box->open();
    box->setMessage(kSplit);
    box->setNumOnly(true, stack->count);
    box->setDefaultText(1);
    box->getBtnSignal().connect(this, &DropDragDelegate::onSplitItemMessageBox);
}

void DropDragDelegate::onSplitItemMessageBox(bool ok, std::string text) {
    if (ok)
        moveItem(splitSource_, splitTarget_, toInt(text));
}

void DropDragDelegate::onSplitItemMessageBoxNo() {
    moveItem(splitSource_, splitTarget_, kWholeStack);
}

// Where the source layer allows double taps, a first tap waits 0.2 seconds. A second one after
// 0.15 seconds cancels the timer and goes out as a double tap; after 0.3 seconds the first has
// already gone out alone, and the second starts a new wait. Otherwise a tap is delivered at once.
void DropDragDelegate::onTap(const Touch& touch) {
    if (pendingTap_) {
        if (!doubleClickEnabled)
            return;
        dropPendingTap();
        askLayers([&](DropDragInterface& layer) { return layer.onDoubleClicked(touch); });
        return;
    }
    pendingTap_ = touch;
    if (sourceDoubleClick_) {
        engine::Director::instance().scheduler().scheduleOnce(this, kSingleTapTimer, kDoubleTapSeconds,
                                                              [this] { deliverSingleTap(); });
    } else {
        deliverSingleTap();
    }
}

void DropDragDelegate::deliverSingleTap() {
    // Copied first, because dropPendingTap() empties pendingTap_.
    const Touch touch = *pendingTap_;
    dropPendingTap();
    if (clickEnabled)
        askLayers([&](DropDragInterface& layer) { return layer.onClicked(touch); });
}

void DropDragDelegate::dropPendingTap() {
    pendingTap_.reset();
    engine::Director::instance().scheduler().unschedule(this, kSingleTapTimer);
}
