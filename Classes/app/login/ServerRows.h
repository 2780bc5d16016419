// The rows of the zone list and of the server list.
#pragma once

#include "app/login/ServerListFile.h"
#include "ui/lists/ListItemBok.h"

class MarkupLabel;

/// Shows a server's status on a sprite. An unknown status is an error line and leaves the picture as it is.
void set_status(Sprite* picture, int status);

class Areas_item : public BoxItmeNode {
public:
    explicit Areas_item(ServerZone::Zone zone);

    const ServerZone::Zone& zone() const { return zone_; }
    void Select(bool selected);

private:
    ServerZone::Zone zone_;
    Sprite* background_ = nullptr;
};

class Server_item : public BoxItmeNode {
public:
    explicit Server_item(ServerZone::Server server);

    const ServerZone::Server& server() const { return server_; }
    void Select(bool selected);

private:
    ServerZone::Server server_;
    Sprite* background_ = nullptr;
    MarkupLabel* label_ = nullptr;
};
