/*
 * Runs the dialog for a number of pieces. BuySetUi keeps no state: it finds the frame in the
 * current scene by its tag, and the frame holds the item, price, limit, number and answer signal.
 * A touch on the number field hides the frame and hands over to the keypad, which reports changes
 * through the delegate methods and whose two buttons answer in the dialog's place. Either way
 * answer() emits the result and closes both.
 */
#include "trade/shop/BuySetUi.h"

#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "ui/WindowKit.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/widgets/TouchedSprite.h"

namespace {

enum Tag : int { kTagCellPlace, kTagName, kTagNumber, kTagTotal, kTagField, kTagCurrency, kTagCell = 10 };

constexpr Vec2 kKeypadOffset{-114, 132};

} // namespace

class BuySetUiFrame : public TouchedSprite, public NumKeyPadDelegate {
public:
    BuySetUi::AnswerSignal answered;
    // Read when setNum() computes the total, so it has to be set before the number.
    int price = 0;
    int maxCount = 0;

    BuySetUiFrame() : TouchedSprite(kTouchDialog) {}

    Selectors selectors() override {
        return {{"onOkBtnPressed", [this] { answer(true); }}, {"onCancelBtnPressed", [this] { answer(false); }}};
    }

    void onNodeLoaded() override {
        setAllChildernButtonPriority(this, kTouchDialog);
        cell_ = ItemNode::addAt(child(kTagCellPlace), kTagCell);
    }

    // Returning true claims the touch even where nothing is hit, which keeps the dialog modal.
    bool ccTouchBegan(const Touch& touch) override {
        // A touch gets past the keypad only when that was taken away unanswered.
        if (!isVisible())
            setVisible(true);
        else if (maxCount != 1 && isTouchOnNodeContent(child(kTagField), touch))
            handOverToKeypad();
        return true;
    }

    // The number shown so far goes to the keypad as its start, and onCancel() puts the starting
    // number back.
    int onAttach() override { return number_; }
    void onNumChange(int number) override { setNum(number); }
    void onFinished(int number, int) override { setNum(number); }
    void onCancel(int startingNumber) override { setNum(startingNumber); }

    ItemTypeId typeId() const { return typeId_; }

    // Overwrites maxCount, so a limit of the caller's own must be set after the item.
    void setDataId(ItemTypeId typeId) {
        const ItemTypeData& type = PackageManager::getInstance()->getItemTypeData(typeId);
        typeId_ = typeId;
        maxCount = type.stackNumber;
        if (cell_)
            cell_->setDataId(typeId);
        setLabelString(child(kTagName), type.name);
    }

    void setNum(int number) {
        number_ = number;
        setLabelString(child(kTagNumber), number);
        // Widened before the multiplication: 50000 pieces at 50000 make 2500000000, more than 32
        // bits with a sign can hold.
        setLabelString(child(kTagTotal), int64_t{price} * number);
    }

private:
    void handOverToKeypad() {
        NumKeypadFrame* keys = NumKeypad::getInstance()->openFor(this, child(kTagField), maxCount);
        if (!keys)
            return;
        keys->okSignal.connect(this, [this] { answer(true); });
        keys->cancelSignal.connect(this, [this] { answer(false); });
        keys->setPosition(position() + kKeypadOffset);
        // Hidden last, so that the dialog stays on screen when no keypad could be opened.
        setVisible(false);
    }

    // The number goes out with a refusal too, so listeners must look at the flag first.
    void answer(bool confirmed) {
        answered.emit(confirmed, number_);
        // Whoever was answered may have closed the dialog, and opened the next.
        if (parent())
            BuySetUi::getInstance()->close();
    }

    ItemNode* cell_ = nullptr;
    ItemTypeId typeId_ = 0;
    int number_ = 0;
};

void BuySetUi::open() {
    Node* scene = UiMgr::getCurScene();
    // A second call leaves the open dialog as it is, with its values and listeners.
    if (!scene || isOpen())
        return;
    if (const auto frame = loadLayout<BuySetUiFrame>("buysetui")) {
        frame->setPosition(engine::screenSize().center());
        scene->addChild(frame, kZWindow, kUiBuySet);
    }
}

void BuySetUi::close() {
    if (BuySetUiFrame* frame = getFrame()) {
        frame->removeFromParent();
        // Reached only if a dialog was there, so a call without one leaves another window's keypad
        // alone.
        NumKeypad::getInstance()->close();
    }
}

BuySetUiFrame* BuySetUi::getFrame() const {
    return getUiNodeByTag<BuySetUiFrame>(kUiBuySet);
}

// The pointer leads into the frame: fetch it after each open() and do not keep it beyond the
// close.
BuySetUi::AnswerSignal* BuySetUi::btnSignal() const {
    return isOpen() ? &getFrame()->answered : nullptr;
}

void BuySetUi::setDataId(ItemTypeId typeId) {
    if (BuySetUiFrame* frame = getFrame())
        frame->setDataId(typeId);
}

ItemTypeId BuySetUi::getDataId() const {
    return isOpen() ? getFrame()->typeId() : 0;
}

void BuySetUi::setPrice(int price) {
    if (BuySetUiFrame* frame = getFrame())
        frame->price = price;
}

void BuySetUi::setNum(int number) {
    if (BuySetUiFrame* frame = getFrame())
        frame->setNum(number);
}

void BuySetUi::setMaxCount(int count) {
    if (BuySetUiFrame* frame = getFrame())
        frame->maxCount = count;
}

void BuySetUi::setChangeIcon(const std::string& frameName) {
    if (auto* icon = childOf<Sprite>(getFrame(), kTagCurrency))
        icon->setFrameName(frameName);
}
