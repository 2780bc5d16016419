/*
 * Fills the two pages of the window and turns touches on their rows into the choice that
 * ServerListUi keeps. A page refreshes itself when showMy brings it in. On the full page a refresh
 * rebuilds the zone rows first and the server rows after them, because the selected zone decides
 * which servers are listed. setSelectAreas and setSelectServer both light a row and store its name
 * in one go, so the rest of the code should change a selection through them.
 */
#include "app/login/ServerPages.h"

#include "app/Backdrop.h"
#include "app/loading/WaitLoading.h"
#include "app/login/SavedLogin.h"
#include "app/login/ServerListUi.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"

namespace {

// The quick page, and each of its two entries.
constexpr int kTagRecommended = 0;
// Tags need to differ only among the children of one node, which is why 0 serves on the page, in
// an entry and in the zone panel.
constexpr int kTagLastUsed = 1;
constexpr int kTagEntryStatus = 0;
constexpr int kTagEntryZone = 1;
constexpr int kTagEntryServer = 2;

// The full page.
constexpr int kTagArrow = 0;
constexpr int kTagZoneName = 1;
constexpr int kTagZonePanel = 2;
constexpr int kTagZoneList = 0;
constexpr int kTagServerList = 3;

constexpr Vec2 kZoneGaps{20, 4};
constexpr int kServerColumns = 2;
constexpr Vec2 kServerGaps{35, 6};
constexpr float kFoldedArrowDegrees = -90;

/// Whether the list has that server.
bool showEntry(Node* entry, const std::string& zoneName, const std::string& serverName) {
    setLabelString(childOf(entry, kTagEntryZone), zoneName);
    setLabelString(childOf(entry, kTagEntryServer), serverName);
    // The labels are filled even for a server that is not listed; the status picture then stays as
    // it was, and the caller decides whether to hide the entry.
    const ServerZone::Server* server = ServerListUi::getInstance()->file().findServer(zoneName, serverName);
    if (server)
        set_status(childOf<Sprite>(entry, kTagEntryStatus), server->status);
    return server;
}

} // namespace

void Server_node::showMy(bool shown) {
    // A repeated call changes nothing, so showing a page twice does not rebuild its rows.
    if (std::exchange(shown_, shown) == shown)
        return;
    if (shown)
        updateDisplay();
    // The centre is that of the parent, so a page must have been added to its window before it is
    // shown.
    setPosition(shown ? parent()->contentSize().center() : offScreenPosition());
}

void Server_Elect_node::updateDisplay() {
    const SavedServer saved = SavedServer::read();
    // A saved server that is no longer listed hides its entry.
    if (Node* entry = childByTag(kTagLastUsed); entry && saved.isComplete())
        entry->setVisible(showEntry(entry, saved.zoneName, saved.serverName));
    const ServerListFile& file = ServerListUi::getInstance()->file();
    showEntry(child(kTagRecommended), file.recommendedZone, file.recommendedServer);
}

// Has to run before the first updateDisplay, which fills the lists that are given their nodes
// here.
void Server_List_node::Xinit() {
    zones_.showIn(findChild(this, {kTagZonePanel, kTagZoneList}));
    servers_.showIn(childByTag(kTagServerList));
    if (const Node* panel = childByTag(kTagZonePanel))
        zonePanelPosition_ = panel->position();
    if (auto* arrow = child<TouchSprite>(kTagArrow))
        arrow->touchSignal.connect(this, &Server_List_node::showQuTouch);
}

void Server_List_node::showQuTouch(TouchSprite* arrow, bool) {
    Node* panel = child(kTagZonePanel);
    if (!panel)
        return;
    // The panel's visibility is itself the record of the fold, so no separate flag can disagree
    // with it.
    const bool unfold = !panel->isVisible();
    panel->setVisible(unfold);
    panel->setPosition(unfold ? zonePanelPosition_ : offScreenPosition());
    arrow->setRotation(unfold ? 0 : kFoldedArrowDegrees);
    arrow->setFrameName(unfold ? "serverlistui_btn_jiantou_h" : "serverlistui_btn_jiantou_n");
}

void Server_List_node::updateDisplay() {
    updateArea();
    // An empty list leaves no zone to select. If there is no usable saved server, the first zone,
    // selected by updateArea, gets its servers here.
    if (zones_.selected() && !selectSavedServer())
        updateServer(*zones_.selected());
}

// Returns true as soon as the saved zone is found, even if the server is gone, because the server
// rows have been built by then. Only a missing zone makes it forget the saved names.
bool Server_List_node::selectSavedServer() {
    const SavedServer saved = SavedServer::read();
    if (!saved.isComplete())
        return false;
    Areas_item* zoneRow = zones_.find([&](const Areas_item& row) { return row.zone().name == saved.zoneName; });
    if (!zoneRow) {
        SavedServer::forget();
        return false;
    }
    setSelectAreas(zoneRow);
    // Builds the rows that the search below needs, and selects the first of them as the fallback.
    updateServer(*zoneRow);
    // A saved server that has left the list cannot be connected to, so the row that is lit stays the choice.
    setSelectServer(servers_.find([&](const Server_item& row) { return row.server().name == saved.serverName; }));
    return true;
}

void Server_List_node::updateArea() {
    const auto& entries = ServerListUi::getInstance()->file().zones;
    // Cleared before the test for an empty list, so that no old rows remain behind the waiting
    // display. That display stops at the next refresh that finds zones.
    zones_.clear();
    if (entries.empty())
        return WaitLoading::getInstance()->start(/*touchThrough=*/true);
    WaitLoading::getInstance()->stop();
    for (const ServerListFile::Entry& entry : entries)
        zones_->addItme(make<Areas_item>(entry.zone));
    zones_->updateDisplayWN(1, kZoneGaps.x, kZoneGaps.y);
    zones_.scrollToTop();
    // setSelectAreas does not accept null; the list is known to have a row at this point.
    setSelectAreas(zones_->_at(0));
}

void Server_List_node::updateServer(const Areas_item& zoneRow) {
    servers_.clear();
    for (const ServerZone::Server& server : ServerListUi::getInstance()->getServerList(zoneRow.zone().name))
        servers_->addItme(make<Server_item>(server));
    servers_->updateDisplayWN(kServerColumns, kServerGaps.x, kServerGaps.y);
    servers_.scrollToTop();
    setSelectServer(servers_->_at(0));
}

void Server_List_node::setSelectAreas(Areas_item* row) {
    zones_.select(row);
    ServerListUi::getInstance()->set_curAreaName(row->zone().name);
    setLabelString(child(kTagZoneName), row->zone().name);
}

void Server_List_node::setSelectServer(Server_item* row) {
    // Null comes from a search without a match and keeps the current selection.
    if (!row)
        return;
    servers_.select(row);
    // The host is stored, not the name on the row: a row "S5" with merge 1 and namedest "S1" is
    // lit, but "S1" is selected.
    ServerListUi::getInstance()->set_curServerName(row->server().hostName());
}

void Server_List_node::ccTouchBegan(const Touch& touch) {
    // Zones are asked first, so where both lists lie under the touch the zone row gets it.
    if (Areas_item* zoneRow = zones_.cellUnder(touch))
        onZoneTouched(zoneRow);
    else if (Server_item* serverRow = servers_.cellUnder(touch))
        onServerTouched(serverRow);
}

void Server_List_node::onZoneTouched(Areas_item* row) {
    // Without this, touching the selected zone again would rebuild its servers and throw the
    // player's choice back to the first one.
    if (row->zone().name == ServerListUi::getInstance()->get_curAreaName())
        return;
    playSound(kSoundConfirm);
    setSelectAreas(row);
    updateServer(*row);
}

void Server_List_node::onServerTouched(Server_item* row) {
    if (row->server().name == ServerListUi::getInstance()->get_curServerName())
        return;
    playSound("UISound/pifengjinhua");
    setSelectServer(row);
}
