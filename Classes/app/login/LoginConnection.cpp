// The login controller's way from the chosen server to the list of roles.
#include "app/ClientUpdate.h"
#include "app/JavaBridge.h"
#include "app/login/Login.h"
#include "app/login/LoginMessages.h"
#include "app/login/LoginTexts.h"
#include "app/login/MaskNode.h"
#include "app/login/ServerListUi.h"
#include "app/login/ServerListUiLayer.h"
#include "app/roles/CreateRole.h"
#include "app/roles/RoleListMessages.h"
#include "app/roles/SelectRole.h"
#include "foundation/db/Query.h"
#include "foundation/net/Socket.h"
#include "foundation/net/TcpClient.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/Utf.h"
#include "foundation/time/ServerTime.h"
#include "quests/activities/ActivityMgr.h"
#include "quests/dungeons/InstanceMgr.h"
#include "social/team/TeamMgr.h"
#include "ui/WindowKit.h"
#include "world/map/MapManager.h"

using namespace login_texts;

namespace {

constexpr int kTextConnecting = 79;
constexpr int kTextFetchingRoles = 80;

/// A text may fill its field to the last byte. A longer one is an error line, and is cut.
template <size_t Count>
void fill(TextField<Count>& field, const std::string& text) {
    ensure(text.size() <= Count);
    field = {text, Count};
}

void connectAndSend(ConnectionTarget target, const std::string& host, uint16_t port, const MessageWriter& request) {
    ClientUpdate::getInstance()->setConnectionTarget(target);
    ClientUpdate::getInstance()->setCmd(request);
    c_tcp_client::getSingleton()->connect(host, port);
}

/// An answer can come when the list has gone.
void reportStage(eCTTSE stage) {
    if (ServerListUiLayer* list = ServerListUi::getInstance()->getUiLayer())
        list->_schedule_Connect_Func(stage);
}

} // namespace

void Login::onSeverSelect() {
    showTip(uiText(kTextConnecting), /*background=*/false);
    ServerZone::Zone zone;
    ServerZone::Server server;
    if (!ServerListUi::getInstance()->getCurData(zone, server))
        return;
    SavedServer{zone.name, server.name}.write();

    auto proof = makeMessage<NET_C2L_proof_third>();
    fill(proof.account, platformAccount_);
    proof.platformType = getPlatformType();
    proof.versionCrc = _crc32(toUtf16(zone.version));
    proof.serverNameCrc = _crc32(toUtf16(server.name));
    fill(proof.ticket, ticket_);
    connectAndSend(ConnectionTarget::LoginServer, zone.ip, static_cast<uint16_t>(zone.port), proof);
}

unsigned Login::onProof(const NET_L2C_proof_result& msg, MessageReader& tail) {
    if (msg.result == NET_L2C_proof_result::kBlocked) {
        scene_->addChild(MaskNode::create());
    } else if (msg.result != NET_L2C_proof_result::kAccepted) {
        showRefusal(msg.result);
    } else if (const auto pass = tail.read<GameServerPass>(); tail.ok()) {
        connectAndSend(ConnectionTarget::GameServer, ip2String(pass.address), pass.port,
                       NET_SIC_join_game{.firstValue = pass.firstValue, .secondValue = pass.secondValue});
    }
    return 0;
}

void Login::showRefusal(int result) {
    hideTip();
    std::string text;
    for (const Row& row : Query("SELECT msg FROM LoginError WHERE id = ?1", result))
        text += row.text("msg");
    showMessageBox(text, kCaptionError);
    if (ServerListUiLayer* list = ServerListUi::getInstance()->getUiLayer())
        list->_Connect_Error_Return(eCTTSE::None);
}

unsigned Login::onQueue(const NET_L2C_queue& msg) {
    showTip(replaceStr(kQueueAhead, kPlaceholder, msg.playersAhead), /*background=*/false);
    reportStage(eCTTSE::LoginServer);
    return 0;
}

unsigned Login::onJoinGame(const NET_SIS_join_game&) {
    sendMessage(NET_SIC_enum_role{});
    showTip(uiText(kTextFetchingRoles), /*background=*/false);
    reportStage(eCTTSE::GameServer);
    return 0;
}

unsigned Login::onEnumRoleList(const NET_SIS_enum_role& msg, MessageReader& tail) {
    if (msg.roleCount <= 0)
        SelectRole::getInstance()->onCreateNewBtnPressed();
    else if (!showRoleList(msg, tail))
        return 0;
    TeamMgr::getInstance()->Init_Signal();
    InstanceMgr::getInstance()->Init_Signal();
    MapManager::getInstance()->init();
    return 0;
}

bool Login::showRoleList(const NET_SIS_enum_role& msg, MessageReader& tail) {
    tail.seek(NET_SIS_enum_role::kListOffset);
    const auto roles = tail.readList<ListedRole>(msg.roleCount);
    if (!tail.ok())
        return false;
    SelectRole* selection = SelectRole::getInstance();
    selection->clearRole();
    for (const ListedRole& role : roles)
        selection->addRole(RoleInfo::of(role.summary, role.extendedLevel));
    selection->show();
    return true;
}

unsigned Login::onSynchronizeTime(const NET_SIS_synchronize_time& msg) {
    ServerTime::getInstance()->synchronism_time(msg.time);
    ActivityMgr::getInstance()->init();
    return 0;
}
