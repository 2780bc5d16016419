/*
 * Looks up names in one Directory for roles and one for guilds, and collects the ids that are
 * missing. The update method drives two timers that send the collected ids to the server, roles in
 * batches and guilds singly. The answers fill the same maps and then reach the listeners through
 * the signals. An id leaves its queue when it is sent, so a query before the answer queues it
 * again.
 */
#include "world/roles/names/NameMgr2.h"

#include "foundation/EngineNames.h"
#include "foundation/time/Clock.h"

#include <algorithm>

namespace {

constexpr uint32_t kRoleBatchMilliseconds = 5000;
constexpr uint32_t kGuildRequestMilliseconds = 500;
constexpr size_t kRoleBatchSize = 50;

} // namespace

bool NameMgr2::Directory::query(uint32_t id, std::string& name) {
    if (const auto known = names.find(id); known != names.end()) {
        name = known->second;
        return true;
    }
    if (std::ranges::find(wanted, id) == wanted.end())
        wanted.push_back(id);
    return false;
}

void NameMgr2::Directory::advance(float seconds) {
    // Counts no further than the longest wait, so that it cannot wrap.
    const float total = static_cast<float>(millisecondsSinceRequest) + seconds * kMillisecondsInASecond;
    millisecondsSinceRequest = static_cast<uint32_t>(std::clamp<float>(total, 0, kRoleBatchMilliseconds));
}

void NameMgr2::Directory::forget() {
    names.clear();
    millisecondsSinceRequest = 0;
}

NameMgr2* NameMgr2::getInstance() {
    return &singleton<NameMgr2>();
}

NameMgr2::NameMgr2() {
    handlers_.add(this, &NameMgr2::onGetNames, &NameMgr2::onGetGuildNames);
}

void NameMgr2::updateRoleName(RoleId id, const std::string& name) {
    // An unknown id is left out, so that queryName still asks the server for it.
    if (!name.empty() && roles_.names.contains(id))
        roles_.names[id] = name;
}

void NameMgr2::update(float seconds) {
    roles_.advance(seconds);
    guilds_.advance(seconds);
    // With nothing wanted, the role timer stays at 5000 and the next id goes out at the first
    // update. The guild timer restarts even then, so a guild's id can wait about 500 milliseconds.
    if (roles_.millisecondsSinceRequest >= kRoleBatchMilliseconds && !roles_.wanted.empty())
        requestRoleNames();
    if (guilds_.millisecondsSinceRequest >= kGuildRequestMilliseconds)
        requestGuildName();
}

void NameMgr2::requestRoleNames() {
    roles_.millisecondsSinceRequest = 0;
    const auto batch = std::span(roles_.wanted).first(std::min(roles_.wanted.size(), kRoleBatchSize));
    const NET_SIC_role_set_some_name request{.count = static_cast<uint32_t>(batch.size())};
    sendMessage(MessageWriter(request).appendList(batch));
    // The batch is a view into wanted, so the ids may go only after they are written. 120 wanted
    // ids take three requests, of 50, 50 and 20.
    roles_.wanted.erase(roles_.wanted.begin(), roles_.wanted.begin() + std::ssize(batch));
}

void NameMgr2::requestGuildName() {
    guilds_.millisecondsSinceRequest = 0;
    if (guilds_.wanted.empty())
        return;
    sendMessage(NET_SIC_get_guild_name{.guildId = guilds_.wanted.front()});
    guilds_.wanted.erase(guilds_.wanted.begin());
}

void NameMgr2::Destroy() {
    roles_.forget();
    guilds_.forget();
}

unsigned NameMgr2::onGetNames(const NET_SIS_role_get_some_name& msg, MessageReader& tail) {
    for (const WireRoleName& entry : tail.readList<WireRoleName>(msg.count)) {
        const RoleId id = entry.roleId;
        const std::string name = entry.name.str();
        // Stored before the signal, so a listener that calls queryName finds the name.
        roles_.names[id] = name;
        nameArrived.emit(id, name);
    }
    return 0;
}

unsigned NameMgr2::onGetGuildNames(const NET_SIS_get_guild_name& msg, MessageReader& tail) {
    const uint32_t id = msg.guildId;
    const std::string name = tail.readTerminatedUtf16();
    guilds_.names[id] = name;
    guildNameArrived.emit(id, name);
    return 0;
}
