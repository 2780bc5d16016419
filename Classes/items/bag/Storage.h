// Reaches the grid that shows the storage.
#pragma once

#include "items/bag/GridLink.h"

class Storage : public GridLink {
public:
    static Storage* getInstance() { return &singleton<Storage>(); }
};
