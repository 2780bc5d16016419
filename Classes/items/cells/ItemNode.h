// The cell that shows one item: its icon, count, marks and quality frame.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "scene/Node.h"

#include <string>

class f_item;

class ItemNode : public Node {
public:
    static Ref<ItemNode> create() { return make<ItemNode>(); }

    void initWithItem(const f_item* item);
    void setBlank();
    void setBlankSpriteFrame(const std::string& frameName);
    void setDataId(ItemTypeId typeId);
    void setNum(int count, bool showOne);

    void setQualityBoxScale(float scale);
    void setQualityVisd(bool visible);
    void setQualityBox(const std::string& frameName);
    void setQualityBoxColcr(Color color);
};
