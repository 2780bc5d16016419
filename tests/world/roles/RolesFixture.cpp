/*
 * Brings the world to a known, empty state and builds roles and messages for the tests. Each add
 * method creates a role, prepares it through place(), starts it and hands ownership to the
 * manager, returning a reference that stays usable while the manager keeps the role. Message
 * bodies go out and come back as plain bytes, without the header.
 */
#include "world/roles/RolesFixture.h"

#include "world/roles/RoleProxy.h"

namespace {

template <class T>
T& registerStarted(std::unique_ptr<T> role) {
    // Taken before the move, after which `role` is empty.
    T& added = *role;
    added.start();
    RoleManager::getInstance()->AddRole(std::move(role));
    return added;
}

} // namespace

void RolesFixture::SetUp() {
    enterWorld();
    // A fatal failure here also keeps the test body from running, so me() isn't used without a
    // player.
    ASSERT_NE(localPlayer(), nullptr);
    waitForRoles();
    for (const SampleRole* role : world().rolesOnMap())
        world().remove(role->id);
    // Requests caused by entering the world would otherwise be found by a test's first
    // expectBody().
    forgetRequests();
    roles().clearAllRemote(true);
    origin_ = me().getPosition();
    me().setAttribute(kAttrWalkSpeed, kSpeed);
}

void RolesFixture::letTheTownsGuildNamesGo() {
    wait(1);
    forgetRequests();
}

void RolesFixture::place(Role& role, RoleId id, Vec2 position) {
    role.setId(id);
    role.initFsm();
    role.initBloodUi();
    role.setAttribute(kAttrScale, kNormalScale);
    role.setAttribute(kAttrSpeed, kSpeed);
    role.setPosition(position);
    role.requestReload();
    role.addToMap();
}

Player& RolesFixture::addPlayer(RoleId id, Vec2 position, const std::function<void(Player&)>& prepare) {
    auto player = std::make_unique<Player>();
    // The class is set before place(), which requests the reload of the looks; `prepare` runs
    // after it but before the role starts.
    player->setAttribute(kAttrClass, kClassMage);
    place(*player, id, position);
    if (prepare)
        prepare(*player);
    return registerStarted(std::move(player));
}

Monster& RolesFixture::addMonster(RoleId id, Vec2 position, RoleId ownerId, uint32_t typeId) {
    auto monster = std::make_unique<Monster>();
    monster->setTypeId(typeId);
    monster->setOwnerId(ownerId);
    place(*monster, id, position);
    return registerStarted(std::move(monster));
}

NPC& RolesFixture::addNpc(RoleId id, Vec2 position) {
    auto npc = std::make_unique<NPC>();
    npc->setTypeId(kElderType);
    place(*npc, id, position);
    return registerStarted(std::move(npc));
}

Role& RolesFixture::addProxy(RoleId id, Vec2 position) {
    auto proxy = std::make_unique<RoleProxy>();
    place(*proxy, id, position);
    proxy->start();
    roles().addProxy(std::move(proxy));
    // Proxies are registered apart from other roles, so the reference is fetched by id after
    // ownership has passed on.
    return *roles().findProxy(id);
}

Bytes RolesFixture::words(std::initializer_list<uint32_t> values) {
    Bytes bytes;
    for (const uint32_t value : values) {
        // Low byte first: 0x1234 becomes 34 12 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    return bytes;
}

void RolesFixture::sendBody(std::string_view name, const Bytes& body) {
    send(MessageWriter(message_id_crc(name), body));
}

Bytes RolesFixture::expectBody(std::string_view name, Where where) {
    Bytes bytes = expectRequestBytes(name, where);
    // Cuts off the command header. The minimum keeps the erase within bounds when fewer bytes than
    // a header arrived, which gives an empty body.
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(std::min(bytes.size(), sizeof(s_net_cmd))));
    return bytes;
}
