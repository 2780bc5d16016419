// The layer of the mercenary list, and one of its rows.
#pragma once

#include "quests/mercenaries/MercenaryMessages.h"
#include "ui/layout/UiLayer.h"

class TouchSprite;

/// One type of mercenary: its name, its portrait, which opens its attributes, and its button.
class MercenaryUiLayerNode : public UiNode {
public:
    static Ref<MercenaryUiLayerNode> create() { return make<MercenaryUiLayerNode>(); }

    Selectors selectors() override;
    void onNodeLoaded() override;

    int row() const { return row_; }
    void setData(int row);
    void setState(int state);
    void setLights(bool lit);
    void setBtnEnabled(bool enabled);

private:
    void onPortraitTapped();

    int row_ = -1;
    int state_ = -1;
    bool lit_ = true;
    bool buttonEnabled_ = true;
};

class MercenaryUiLayer : public UiLayer {
public:
    void onNodeLoaded() override;

    void addMercenary(MercenaryTypeId typeId);
    void setState(int row, int state);

private:
    MercenaryUiLayerNode* rowNode(int row) const;
};
