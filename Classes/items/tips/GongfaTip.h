// The pop-up that describes a kungfu book.
#pragma once

#include "ui/dialogs/WorldDialog.h"

class GongfaTipSprite;
class f_equipment;

class GongfaTip : public WorldDialog<kUiGongfaTip, GongfaTipSprite> {
public:
    static GongfaTip* getInstace() { return &singleton<GongfaTip>(); }

    static bool isOpen();
    void open();
    void close();
    void setData(const f_equipment* book);
    /// Puts the tip beside a point of the screen.
    void setPosition(Vec2 point);
};
