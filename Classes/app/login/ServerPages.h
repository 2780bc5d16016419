// The two pages of the server list's window.
#pragma once

#include "app/login/ServerRows.h"
#include "ui/layout/UiNode.h"
#include "ui/lists/ScrollingCells.h"

class TouchSprite;

class Server_node : public UiNode {
public:
    /// Called once the window is complete.
    virtual void Xinit() {}
    /// A page that is not shown waits off the screen.
    void showMy(bool shown);
    bool isShowVisible() const { return shown_; }

    virtual void updateDisplay() {}
    /// The window passes its touches on to the page that is shown.
    virtual void ccTouchBegan(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    virtual void onContorlBtn(Node* /*sender*/) {}

private:
    bool shown_ = true;
};

/// The recommended server and the one last logged into.
class Server_Elect_node : public Server_node {
public:
    void updateDisplay() override;
};

/// Every zone, and the servers of the selected one.
class Server_List_node : public Server_node {
public:
    void Xinit() override;
    /// Selects the server last logged into, or else the first.
    void updateDisplay() override;
    void ccTouchBegan(const Touch& touch) override;

private:
    void updateArea();
    void updateServer(const Areas_item& zoneRow);
    void setSelectAreas(Areas_item* row);
    void setSelectServer(Server_item* row);
    bool selectSavedServer();
    void onZoneTouched(Areas_item* row);
    void onServerTouched(Server_item* row);
    void showQuTouch(TouchSprite* arrow, bool);

    ScrollingCells<Areas_item> zones_;
    ScrollingCells<Server_item> servers_;
    Vec2 zonePanelPosition_{0, 0};
};
