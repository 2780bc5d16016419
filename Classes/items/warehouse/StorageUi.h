// The warehouse window: the storage and the bag side by side.
#pragma once

#include "ui/windows/Window.h"

class StorageUiLayer;

class StorageUi : public Window<kUiStorage, StorageUiLayer> {
public:
    Ref<Node> openUi() override;
};
