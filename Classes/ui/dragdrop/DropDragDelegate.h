// Owns the touches on item cells: tells taps, double taps and drags apart, and carries a dragged item to its target.
#pragma once

#include "ui/dragdrop/DragItems.h"
#include "ui/dragdrop/DropDragInterface.h"

class DropDragDelegate : public engine::Object, public engine::TouchDelegate {
public:
    static DropDragDelegate* getInstance();

    // The guide switches these off while it leads the player.
    bool dragEnabled = true;
    bool clickEnabled = true;
    bool doubleClickEnabled = true;

    // The world calls the first two when it opens and the others when it closes.
    void init();
    void attachToScene();
    void detachFromScene();
    void destroy();

    /// A DropDragInterface calls these itself. Adding one again only moves it to the front.
    void addDropLayer(DropDragInterface* layer);
    void removeDropLayer(DropDragInterface* layer);

    /// Asks how much of the dragged stack to move.
    void onSplitItemMessageBoxYes();
    void onSplitItemMessageBox(bool ok, std::string text);
    /// Moves the whole stack instead.
    void onSplitItemMessageBoxNo();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    template <class Question>
    DropDragInterface* askLayers(Question question);

    void beginDrag();
    void drop(const Touch& touch);
    void dropInSameContainer(DragCell target);
    void release();
    void onTap(const Touch& touch);
    void deliverSingleTap();
    void dropPendingTap();

    Ref<Node> dragLayer_;
    Ref<Node> dragIcon_;
    /// The one added last comes first.
    std::vector<Ref<DropDragInterface>> layers_;

    bool held_ = false;
    bool canDrag_ = false;
    bool sourceShowNum_ = true;
    bool sourceDoubleClick_ = true;
    DragCell source_;
    DragCell splitSource_;
    DragCell splitTarget_;
    std::optional<Touch> pendingTap_;
};
