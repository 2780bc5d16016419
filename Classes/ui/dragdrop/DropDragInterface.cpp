/*
 * Keeps the layer in the delegate's list, which holds a reference, from entering to leaving the
 * scene.
 */
#include "ui/dragdrop/DropDragInterface.h"

#include "ui/dragdrop/DropDragDelegate.h"

void DropDragInterface::onEnter() {
    DropDragDelegate::getInstance()->addDropLayer(this);
    UiLayer::onEnter();
}

void DropDragInterface::onExit() {
    UiLayer::onExit();
    DropDragDelegate::getInstance()->removeDropLayer(this);
}
