/*
 * Carries calls between Java's threads and the GL thread. Callbacks from Java become functions in
 * a queue guarded by a mutex, which runReports() empties; in return publishAnswers() copies the
 * game's values into atomics that the getters read without a lock.
 */
#include "app/JavaNatives.h"

#include "app/login/Login.h"
#include "app/login/ServerListUi.h"
#include "foundation/EngineNames.h"
#include "quests/activities/ActivityYunMgr.h"

namespace {

constexpr int kActivityDoubleRecharge = 0;

} // namespace

JavaNatives* JavaNatives::getInstance() {
    return &singleton<JavaNatives>();
}

void JavaNatives::loginCallback(bool ok, std::string account, std::string ticket) {
    // Captured by copy, because the report runs after this call has returned.
    report([=] { Login::getInstance()->loginVerifyCallback(ok, account, ticket); });
}

void JavaNatives::returnCreateMamer(bool ok, std::string account, std::string password) {
    report([=] { Login::getInstance()->returnCreateMamer(ok, account, password); });
}

void JavaNatives::openServerList() {
    report([] { Login::getInstance()->openServerList(); });
}

void JavaNatives::GotoServerList() {
    report([] { Login::getInstance()->gotoLogin(); });
}

void JavaNatives::report(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    reports_.push_back(std::move(work));
}

void JavaNatives::runReports() {
    std::unique_lock lock(mutex_);
    // Taken out under the lock but run without it: a report that queues another would otherwise
    // lock the mutex twice. The new one waits for the next run.
    const auto reports = std::exchange(reports_, {});
    lock.unlock();
    for (const auto& work : reports)
        work();
}

void JavaNatives::publishAnswers() {
    ServerListUi* serverList = ServerListUi::getInstance();
    ServerZone::Zone zone;
    ServerZone::Server server;
    const bool chosen = serverList->getCurData(zone, server);
    zoneId_ = chosen ? zone.serial : kNoneChosen;
    serverId_ = chosen ? server.serial : kNoneChosen;
    version_ = serverList->getVersion();
    doubleRecharge_ = ActivityYunMgr::getInstance()->get_ActyYunData(kActivityDoubleRecharge);
}
