// The server list, the player's choice in it, and the window in which that choice is made.
#pragma once

#include "app/login/MovingBackGround.h"
#include "app/login/ServerListFile.h"
#include "foundation/EngineNames.h"

#include <optional>

class ServerListUiLayer;

class ServerListUi {
public:
    static ServerListUi* getInstance();

    /// Reads the file, unless that has succeeded before. When it fails the player is offered a new download.
    void praseServerList();
    const ServerListFile& file() const { return file_; }

    /// False when the file or the layout cannot be read, and when the window is open already.
    bool open();
    void close();
    /// Null unless the current scene shows the window.
    ServerListUiLayer* getUiLayer() const;
    void updateDisplay();

    const std::string& get_curAreaName() const { return zoneName_; }
    void set_curAreaName(const std::string& name) { zoneName_ = name; }
    const std::string& get_curServerName() const { return serverName_; }
    void set_curServerName(const std::string& name) { serverName_ = name; }

    /// Whether the list has both the selected zone and its selected server.
    bool getCurData(ServerZone::Zone& zone, ServerZone::Server& server) const;
    std::vector<ServerZone::Server> getServerList(const std::string& zoneName) const;
    bool getServer(const std::string& zoneName, const std::string& serverName, ServerZone::Server& server) const;

    /// The digits of the selected zone's version as one number: 205 for "2.0.5". 0 without a selection.
    int getVersion() const;
    /// The selected server's serial; 0 without a selection.
    int getcurid() const;
    /// Tells the Java side which version the list asks for.
    void UpdateVersion() const;

private:
    ServerListFile file_;
    bool parsed_ = false;
    std::string zoneName_;
    std::string serverName_;
    Weak<Node> window_;
    /// Of the open window.
    std::optional<MovingBackGround> versionLabel_;
};
