// The zones and servers of "serverCfg.xml" and the window in which the player picks one.
#pragma once

#include <cstdint>
#include <string>

namespace ServerZone {

struct Zone {
    std::string name;
    int32_t serial = 0;
};

struct Server {
    std::string name;
    int32_t serial = 0;
};

} // namespace ServerZone

class ServerListUi {
public:
    static ServerListUi* getInstance();

    bool getCurData(ServerZone::Zone& zone, ServerZone::Server& server) const;
    int getVersion() const;
};
