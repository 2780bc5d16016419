/*
 * Loads the warehouse window and, once its nodes exist, shifts the frame by the UI offset and
 * binds one item grid to the storage and one to the bag.
 */
#include "items/warehouse/StorageUi.h"

#include "items/bag/PackageUiLayer.h"
#include "ui/WindowKit.h"

class StorageUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtn", [] { StorageUi::close(); }}};
    }

    void onNodeLoaded() override {
        if (Node* frame = child(kTagFrame))
            frame->setPosition(frame->position() + UiMgr::getOffset());
        setUpGrid(kTagStorageGrid, EICT_Storage);
        setUpGrid(kTagBagGrid, EICT_Bag);
        swallowTouches();
        coverResidentUi();
    }

private:
    static constexpr int kTagFrame = 0;
    // Counted within the frame, so kTagStorageGrid may share the value 0 with kTagFrame;
    // setUpGrid() looks a grid up by both tags.
    enum FrameTag : int { kTagStorageGrid, kTagBagGrid };

    void setUpGrid(FrameTag tag, EItemConType con) {
        if (auto* grid = child<PackageUiLayer>(kTagFrame, tag)) {
            grid->setConType(con);
            grid->setButtonPosType(PackageUiLayer::kButtonsCentredBelow);
        }
    }
};

Ref<Node> StorageUi::openUi() {
    return loadLayout<StorageUiLayer, PackageUiLayer>("storageui");
}
