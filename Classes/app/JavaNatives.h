// What the Java side may ask of the game, from any thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

/// Reports wait in a queue until the main loop runs them on the GL thread. Questions are answered from values that the
/// GL thread publishes, so that Java never waits for a frame loop that may be paused or itself waiting for Java.
class JavaNatives {
public:
    static constexpr int kNoneChosen = -1;

    static JavaNatives* getInstance();

    void loginCallback(bool ok, std::string account, std::string ticket);
    void returnCreateMamer(bool ok, std::string account, std::string password);
    void openServerList();
    void GotoServerList();

    int getZoneId() const { return zoneId_; }
    int getServerId() const { return serverId_; }
    /// The double-recharge flag.
    int getShuangbei() const { return doubleRecharge_; }
    int getVersion() const { return version_; }

    /// GL thread: runs the waiting reports in the order in which they came.
    void runReports();
    /// GL thread: brings the answers to the four questions up to date.
    void publishAnswers();

private:
    void report(std::function<void()> work);

    std::mutex mutex_;
    std::vector<std::function<void()>> reports_;

    std::atomic<int> zoneId_ = kNoneChosen;
    std::atomic<int> serverId_ = kNoneChosen;
    std::atomic<int> doubleRecharge_ = 0;
    std::atomic<int> version_ = 0;
};
