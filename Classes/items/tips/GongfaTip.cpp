/*
 * Shows the tip of a kungfu book: open() loads the layer, setData() puts the book's icon, level
 * and value into it, and setPosition() stands it beside a point. Both setters do nothing without a
 * layer, so open() comes first. A touch outside the content, or the close button, closes the tip
 * through the GongfaTip singleton.
 */
#include "items/tips/GongfaTip.h"

#include "items/inventory/PackageManager.h"
#include "items/tips/TipLayer.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchedSprite.h"

namespace {

constexpr float kGap = 27;

} // namespace

class GongfaTipSprite : public TouchedSprite {
public:
    GongfaTipSprite() : TouchedSprite(kTouchDragDrop) {}

    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { GongfaTip::getInstace()->close(); }}};
    }

    // The buttons get a touch priority of their own, apart from the layer's kTouchDragDrop.
    void onNodeLoaded() override { setAllChildernButtonPriority(this, kTouchWindowButton); }

    /// Unlike the other tips, it keeps even the touch that closes it.
    bool ccTouchBegan(const Touch& touch) override {
        if (!isTouchOnNodeContent(this, touch))
            GongfaTip::getInstace()->close();
        return true;
    }

    void setData(const f_equipment& book) {
        setEquipIcon(PackageManager::getInstance()->getIconFrameName(book.typeId()));
        setLabelString(child(kTagLevel), book.spec().kungfuLevel);
        setLabelString(child(kTagValue), book.spec().kungfuValue);
    }

    void setEquipIcon(const std::string& frameName) {
        if (auto* icon = child<Sprite>(kTagIcon))
            icon->setFrameName(frameName);
    }

private:
    enum Tag : int { kTagIcon = 1, kTagLevel = 3, kTagValue = 5 };
};

bool GongfaTip::isOpen() {
    return WorldDialog::isOpen();
}

void GongfaTip::open() {
    openLayer("gongfatipui");
}

void GongfaTip::close() {
    closeLayer();
}

void GongfaTip::setData(const f_equipment* book) {
    // A null book leaves the tip as it was.
    if (GongfaTipSprite* tip = getUiLayer(); tip && book)
        tip->setData(*book);
}

void GongfaTip::setPosition(Vec2 point) {
    if (GongfaTipSprite* tip = getUiLayer())
        tip->setPosition(placeBeside(point, tip->contentSize(), kGap));
}
