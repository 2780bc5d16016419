#include "items/cells/ItemNode.h"

// TODO(items): the cell's icon, count, marks and quality frame.
void ItemNode::initWithItem(const f_item*) {}
void ItemNode::setBlank() {}
void ItemNode::setBlankSpriteFrame(const std::string&) {}
void ItemNode::setDataId(ItemTypeId) {}
void ItemNode::setNum(int, bool) {}
void ItemNode::setQualityBoxScale(float) {}
void ItemNode::setQualityVisd(bool) {}
void ItemNode::setQualityBox(const std::string&) {}
void ItemNode::setQualityBoxColcr(Color) {}
