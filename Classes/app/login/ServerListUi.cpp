/*
 * Holds the parsed server list, the names of the chosen zone and server, and the window in which
 * they are chosen. open parses the list if that is still to be done, builds the window from its
 * layout and adds it to the current scene; the pages then store the player's choice here through
 * the setters. The choice is kept as two names that are looked up in the list for each question,
 * so a name that is not listed gives 0, false or an empty list.
 */
#include "app/login/ServerListUi.h"

#include "app/JavaBridge.h"
#include "app/StartupFiles.h"
#include "app/login/Login.h"
#include "app/login/ServerListUiLayer.h"
#include "app/login/ServerPages.h"
#include "app/login/loginTime.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/text/StringMgr.h"
#include "platform/FileUtils.h"
#include "trade/exchange/ExchangeMgr.h"
#include "ui/WindowKit.h"

namespace {

std::optional<ServerListFile> readServerList() {
    const auto bytes = engine::readFile(engine::FileUtils::instance().getWritablePath() + kServerListFile);
    // The temporary string lives until parse has returned, and the result holds copies, so no view
    // into it is left behind.
    return bytes ? ServerListFile::parse(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

} // namespace

ServerListUi* ServerListUi::getInstance() {
    return &singleton<ServerListUi>();
}

void ServerListUi::praseServerList() {
    if (parsed_)
        return;
    auto file = readServerList();
    // parsed_ stays false here, so the next call reads the file again.
    if (!file)
        return Login::getInstance()->DowServerListError();
    file_ = std::move(*file);
    parsed_ = true;
    // Left alone when the list has no such element, so the earlier tip stays in force.
    if (file_.tip)
        StringMgr::getInstance()->setTip(*file_.tip);
    if (file_.festivalItemName)
        ExchangeMgr::getInstance()->setFestivalItemName(*file_.festivalItemName);
}

bool ServerListUi::open() {
    AudioPlayer::getSigletonPtr()->playerMusic("intro", /*loop=*/true);
    loginTime::getInstance()->closeUi();
    praseServerList();
    Node* scene = UiMgr::getCurScene();
    // parsed_ is tested again because praseServerList reports failure only through it. The music
    // and the closing of loginTime have happened by now, even when this returns false.
    if (!parsed_ || !scene || getUiLayer())
        return false;

    LoaderMap loaders = loadersOf<Server_Elect_node, Server_List_node>();
    // The loaders have to be complete before the layout is read, since they create the window and
    // its pages.
    loaders.emplace("ServerUiLayer", UiLayerLoader<ServerListUiLayer>::loader());
    const auto root = readUiFromCCBI("serverui", loaders);
    auto* layer = dynamic_cast<ServerListUiLayer*>(root.get());
    if (!ensure(layer))
        return false;
    // The scene takes over ownership here; window_ is weak and does not keep the window alive.
    scene->addChild(layer, 0, kUiServerList);
    window_ = layer;
    layer->showUI(ServerListUiLayer::kFullPage);
    // The label hangs on the scene, not on the window, which is why close removes the two
    // separately.
    versionLabel_.emplace().addVersionTo(scene);
    return true;
}

void ServerListUi::close() {
    if (versionLabel_)
        versionLabel_->removeFromParent();
    versionLabel_.reset();
    if (window_)
        window_->removeFromParent();
}

ServerListUiLayer* ServerListUi::getUiLayer() const {
    return getUiNodeByTag<ServerListUiLayer>(kUiServerList);
}

void ServerListUi::updateDisplay() {
    if (ServerListUiLayer* layer = getUiLayer())
        layer->updateDisplay();
}

// A known zone is copied out even when its server is missing and the result is false; server is
// then left as it was.
bool ServerListUi::getCurData(ServerZone::Zone& zone, ServerZone::Server& server) const {
    if (const auto* entry = file_.findZone(zoneName_))
        zone = entry->zone;
    return getServer(zoneName_, serverName_, server);
}

std::vector<ServerZone::Server> ServerListUi::getServerList(const std::string& zoneName) const {
    const auto* entry = file_.findZone(zoneName);
    return entry ? entry->servers : std::vector<ServerZone::Server>();
}

bool ServerListUi::getServer(const std::string& zoneName, const std::string& serverName,
                             ServerZone::Server& server) const {
    const ServerZone::Server* found = file_.findServer(zoneName, serverName);
    if (found)
        server = *found;
    return found;
}

int ServerListUi::getVersion() const {
    const ServerListFile::Entry* entry = file_.findZone(zoneName_);
    return entry ? versionNumber(entry->zone.version) : 0;
}

int ServerListUi::getcurid() const {
    const ServerZone::Server* server = file_.findServer(zoneName_, serverName_);
    return server ? server->serial : 0;
}

// Falls back from the version of the list to that of its first zone, and to "0.0" for a list
// without zones.
void ServerListUi::UpdateVersion() const {
    if (!file_.version.empty())
        updateVersion(file_.version);
    else
        updateVersion(file_.zones.empty() ? "0.0" : file_.zones.front().zone.version);
}
