// Messages with any body, handed to the handlers of one game state of the whole client, which runs offscreen against
// the stand-in server. A message may move the client on to another state; the next input then finds it back in its own.
#include "fuzz/targets/DispatchTargets.h"
#include "app/ClientUpdate.h"
#include "app/JavaBridge.h"
#include "app/login/AccountForm.h"
#include "app/roles/RoleListAnswers.h"
#include "driver/Driver.h"
#include "foundation/EngineNames.h"
#include "foundation/net/MessageId.h"
#include "foundation/net/TcpClient.h"
#include "platform/FileUtils.h"
#include "social/chat/ChatAnswers.h"
#include "ui/windows/UiMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace fuzz {
namespace {

/// Carries the address of the next server: with any body it would send the client to some address on the network.
constexpr std::string_view kServerAddress = "NET_L2C_proof_result";
constexpr auto kAccount = "xiake";
constexpr auto kPassword = "open-sesame";
/// The character window with the bag beside it, which shows much of what the messages change.
constexpr eWroldChildTag kWindowOpenInWorld = kUiRole;
/// An input chooses its message by its first four bytes where they are the id of one that the state handles, as in a
/// message received (the size left out); otherwise by the number in its first two bytes, little-endian. The rest is
/// the body.
constexpr size_t kIdSize = sizeof(uint32_t);
constexpr size_t kSelectorSize = 2;
/// A body longer than this is cut: the handlers' tails are shorter, and long inputs only slow the campaign.
constexpr size_t kLongestBody = 4096;

/// Stops the process at the first step that fails: a harness that cannot reach its state tests nothing.
class FuzzDriver : public Driver {
public:
    FuzzDriver() : Driver(Options()) {}

    void reach(GameState state, bool withWindow) {
        state_ = state;
        withWindow_ = withWindow;
        captureMessages();
        launch();
        if (state == GameState::CreateRole)
            server().feature<RoleListAnswers>().roles.clear();
        reachServerList();
        if (state != GameState::Login) {
            press("onJinRuYouXibtn");
            waitText(state == GameState::CreateRole ? "选择职业" : "选择角色");
        }
        if (state == GameState::World) {
            server().feature<ChatAnswers>().talkative = false;
            press("onPlayBtn");
            waitUntil([] { return currentState() == GameState::World; }, "the world");
            if (withWindow)
                openWindow(kWindowOpenInWorld);
        }
        waitUntil([state] { return currentState() == state; }, "the state to fuzz in");
        messages_ = handledMessages();
    }

    /// After a message that moved the client on, the next inputs go to the handlers of the state it is in now: the
    /// client runs once in a process.
    void followState() {
        if (currentState() != state_) {
            state_ = currentState();
            messages_ = handledMessages();
        }
        if (withWindow_ && state_ == GameState::World && !UiMgr::isOpen(kWindowOpenInWorld))
            openWindow(kWindowOpenInWorld);
    }

    void dispatch(engine::ByteView input) {
        if (input.size() < kSelectorSize || messages_.empty())
            return;
        uint32_t id = 0;
        size_t chosenBy = kIdSize;
        if (input.size() >= kIdSize)
            std::memcpy(&id, input.data(), kIdSize);
        if (input.size() < kIdSize || std::ranges::find(messages_, id, &Handled::id) == messages_.end()) {
            const size_t selector = input[0] | size_t{input[1]} << 8;
            id = messages_[selector % messages_.size()].id;
            chosenBy = kSelectorSize;
        }
        const engine::ByteView body = input.subspan(chosenBy, std::min(input.size() - chosenBy, kLongestBody));
        engine::Bytes message(sizeof(s_net_cmd) + body.size());
        const s_net_cmd header{id, static_cast<uint32_t>(message.size())};
        std::memcpy(message.data(), &header, sizeof(header));
        std::ranges::copy(body, message.begin() + sizeof(header));
        c_tcp_client::getSingleton()->dispatch(message);
        step();
        followState();
    }

private:
    static GameState currentState() { return ClientUpdate::getInstance()->currentState(); }

    void reachServerList() {
        if (java().platformType == kPlatformOwnAccounts && !hasText("选择服务器")) {
            waitText("立即注册");
            for (const auto& [hint, text] : {std::pair{kHintAccount, kAccount}, std::pair{kHintPassword, kPassword}}) {
                if (hasText(hint)) {
                    tapText(hint);
                    type(text);
                }
            }
            // The button learns of the texts within a fifth of a second.
            wait(0.25F);
            press("loginPressed");
        }
        waitText("选择服务器");
    }

    struct Handled {
        std::string name;
        uint32_t id = 0;
    };

    static std::vector<Handled> handledMessages() {
        std::vector<Handled> handled;
        for (const auto& message : c_tcp_client::getSingleton()->registeredMessages()) {
            if (message.name != kServerAddress)
                handled.push_back({message.name, message_id_crc(message.name)});
        }
        std::ranges::sort(handled, {}, &Handled::name);
        return handled;
    }

    /// With QIVO_FUZZ_CAPTURE naming a folder, every message that the stand-in server sends on the way to the state
    /// is written there as an input, the first of each kind only: the seeds of the corpus.
    void captureMessages() {
        const char* folder = std::getenv("QIVO_FUZZ_CAPTURE");
        if (!folder)
            return;
        server().tamper = [folder = std::string(folder), seen = std::set<uint32_t>()](engine::Bytes& message) mutable {
            s_net_cmd header{};
            if (message.size() < sizeof(header))
                return;
            std::memcpy(&header, message.data(), sizeof(header));
            const uint32_t id = header.id;
            if (!seen.insert(id).second)
                return;
            engine::Bytes input(message.begin(), message.end());
            input.erase(input.begin() + kIdSize, input.begin() + sizeof(header));
            if (!engine::replaceFile(fmt::format("{}/{:08x}", folder, id), input))
                fmt::print(stderr, "cannot write the captured message {:08x} into {}\n", id, folder);
        };
    }

    void onFailure(const std::string& reason, Where where) override {
        fmt::print(stderr, "the fuzz harness could not go on at {}:{}: {}\n", where.file_name(), where.line(), reason);
        std::abort();
    }

    GameState state_ = GameState::Login;
    bool withWindow_ = false;
    std::vector<Handled> messages_;
};

/// Made once and never destroyed: at the process's exit the libraries that taking the game down needs have already
/// ended.
FuzzDriver*& driver() {
    static FuzzDriver* made = nullptr;
    return made;
}

void setUp(GameState state, bool withWindow) {
    if (driver())
        return;
    driver() = new FuzzDriver;
    driver()->reach(state, withWindow);
}

} // namespace

void setUpLogin() {
    setUp(GameState::Login, false);
}

void setUpCreateRole() {
    setUp(GameState::CreateRole, false);
}

void setUpSelectRole() {
    setUp(GameState::SelectRole, false);
}

void setUpWorld() {
    setUp(GameState::World, false);
}

void setUpWorldWithWindow() {
    setUp(GameState::World, true);
}

void dispatchMessage(engine::ByteView input) {
    driver()->dispatch(input);
}

} // namespace fuzz
