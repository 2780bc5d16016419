// The dialog in which the player picks one of three gifts of flowers for another player.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/windows/Window.h"

class SonghuaUiLayer;

class SonghuaUi : public Window<kUiSonghua, SonghuaUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Null while the dialog is closed.
    static SonghuaUiLayer* getUiLayer();
    /// Whom the flowers are for; nothing while the dialog is closed.
    void setRoleId(RoleId id);
};
