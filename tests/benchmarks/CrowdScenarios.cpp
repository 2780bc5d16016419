// A screen full of players and monsters, all of them walking.
#include "benchmarks/Measuring.h"
#include "benchmarks/Scenarios.h"
#include "benchmarks/TimedClient.h"
#include "foundation/net/CmdAdapter.h"
#include "foundation/net/TcpClient.h"
#include "render/Renderer.h"
#include "world/roles/Role.h"
#include "world/roles/RoleManager.h"

#include <sys/resource.h>

namespace {

/// Half players, half monsters.
constexpr int kCrowd = 200;
// The players of a crowd are numbered upwards from here: 5000 to 5099 for the 100 players among
// 200 roles.
constexpr RoleId kFirstPlayerId = 5000;
constexpr std::array kMonsterTypes{2000001U, 2000002U, 2000003U, 2000004U, 2000005U};
constexpr std::array kClasses{kClassWarrior, kClassMage, kClassAssassin};
constexpr std::array kSurnames{"赵", "钱", "孙", "李", "周", "吴", "郑", "王", "冯", "陈"};
constexpr std::array kGivenNames{"青云", "若水", "长风", "听雪", "无忌", "飞鸿", "问天", "凌霜", "小楼", "千寻"};
constexpr uint32_t kWeaponLooks = 2;
constexpr uint32_t kWingLook = 3;
/// Where the feet can be while the figure and its plate are on the screen.
constexpr Rect kStage{kGlade.x - 370, kGlade.y - 230, 740, 350};

constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 1000;
constexpr int kBlocks = 200;
constexpr double kKibPerMib = 1024;
constexpr double kMicrosecondsPerMillisecond = 1000;

// Fills the small wood with roles and keeps them walking while frames are timed. It holds a
// reference to the client, which must outlive it.
class Crowd {
public:
    explicit Crowd(TimedClient& client, int roles = kCrowd) : client_(client) {
        client.enterWorld();
        client.travelTo(kSmallWood, kGlade);
        client.world().wandering = false;
        for (int index = 0; index < roles / 2; ++index)
            client.world().add(player(index));
        // The monsters take what the halving leaves over: of 5 roles, 2 are players and 3 are
        // monsters.
        for (int index = 0; index < roles - roles / 2; ++index)
            client.world().spawn(kMonsterTypes[index % kMonsterTypes.size()], anyPlace());
        // The loop below reaches only the roles that the client already knows, so they must have
        // arrived first.
        client.waitForRoles();
        // As after a fight in which all of them took part.
        for (const auto& [id, role] : RoleManager::getInstance()->getAllRemoteRole())
            role->showRoleHeadHpUi(true);
    }

    Samples timeFrames(int count, Drawing drawing) {
        Samples frames;
        for (int frame = 0; frame < count; ++frame) {
            for (const SampleRole* role : client_.world().rolesOnMap()) {
                // Only a role that has arrived gets a new destination, so the whole crowd stays in
                // motion. This happens before timeFrame is called and is not part of its figure.
                if (!role->destination)
                    client_.world().walk(role->id, anyPlace());
            }
            frames.push_back(client_.timeFrame(drawing));
        }
        return frames;
    }

    /// A report for each role, back to back, that turns it towards a new place.
    Bytes walkReports() {
        Bytes reports;
        for (const auto& [id, role] : RoleManager::getInstance()->getAllRemoteRole()) {
            // The walk starts where the client shows the role now, so the report changes its
            // direction without making it jump.
            const MessageWriter report(
                NET_SIS_synchronize_walk{.roleId = id,
                                         .start = role->getPosition(),
                                         .destination = anyPlace(),
                                         .speed = static_cast<float>(role->getAttribute(kAttrSpeed))});
            reports.insert(reports.end(), report.bytes().begin(), report.bytes().end());
        }
        return reports;
    }

private:
    /// Of every class and sex, all armed and every fourth with wings.
    SampleRole player(int index) {
        SampleRole role{.id = kFirstPlayerId + index, .map = kSmallWood, .position = anyPlace(), .level = 1 + index};
        const size_t names = kSurnames.size() * kGivenNames.size();
        // The surname changes with every player and the given name after every ten: index 23 takes
        // surname 3 and given name 2, which makes 李长风. Index 123 comes to the same name and gets a
        // 1 after it.
        role.name = std::string(kSurnames[index % kSurnames.size()]) +
                    kGivenNames[index / kSurnames.size() % kGivenNames.size()];
        // Beyond the hundred names, a number tells namesakes apart.
        if (static_cast<size_t>(index) >= names)
            role.name += std::to_string(static_cast<size_t>(index) / names);
        role.roleClass = kClasses[index % kClasses.size()];
        role.sex = index % 2 == 0 ? kSexMale : kSexFemale;
        // The last look is 1 or 2 and never 0, so nobody is unarmed. It alternates in step with
        // the sex, and the wings fall on even indexes, so only male figures have them.
        role.look = {0, index % 4 == 0 ? kWingLook : 0, 1 + index % kWeaponLooks};
        // Each player has one point less than the one before, so the health bars differ. The
        // highest index must stay below maxHp.
        role.hp = role.maxHp - index;
        return role;
    }

    // Each share lies between 0 and 1, so x runs from 370 left of the glade to 370 right of it,
    // and y from 230 below its coordinate to 120 above.
    Vec2 anyPlace() {
        std::uniform_real_distribution<float> share;
        return kStage.origin() + kStage.size().toVec2() * Vec2{share(random_), share(random_)};
    }

    TimedClient& client_;
    // Never seeded, so each process draws the same sequence and its crowd is comparable with that
    // of another run.
    std::minstd_rand random_;
};

// Linux gives ru_maxrss in KiB. It is the highest value since the process started and never falls,
// so it includes the setup and everything measured before the call.
double peakResidentMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKibPerMib;
}

/// What the receive thread and then the frame do with a block; returns the milliseconds for each of its messages.
double timeBlock(c_cmd_adapter& adapter, const Bytes& plain) {
    uint32_t length = 0;
    Pooled<uint8_t> block;
    // Packing is the server's share of the work and stays outside the timed part.
    adapter.pack(plain, length, block);
    size_t count = 0;
    const double milliseconds = millisecondsOf([&] {
        // Declared before the messages, so the scope is still open when they are released at the
        // end of the timed work.
        const engine::DispatchScope scope;
        MessageList messages;
        adapter.unpack({block.get(), length}, static_cast<uint32_t>(plain.size()), messages);
        count = messages.size();
        for (const PooledMessage& message : messages)
            c_tcp_client::getSingleton()->dispatch(bytesOfMessage(message.get()));
    });
    // The block must hold at least one message, as the time is divided by their number.
    return milliseconds / static_cast<double>(count);
}

} // namespace

void measureCrowd(const Run& run) {
    TimedClient client;
    Crowd crowd(client);
    // The result is thrown away: these frames only let first-time work finish before the
    // measuring.
    crowd.timeFrames(run.repeats(kWarmUpFrames), Drawing::Rasterised);
    printRow("crowd_cpu_ms", median(crowd.timeFrames(run.repeats(kFrames), Drawing::Submitted)));
    const Samples frames = crowd.timeFrames(run.repeats(kFrames), Drawing::Rasterised);
    // With 1000 frames this is the 990th in ascending order, so the ten slowest do not affect it.
    printRow("crowd_frame_ms", percentile(frames, 0.99));
    // Read before the screenshot, so that the memory for the picture does not count.
    printRow("crowd_rss_mib", peakResidentMib());

    const engine::RenderStats& stats = engine::Renderer::instance().stats();
    printRemark(fmt::format("the crowd: {} quads in {} draw calls, median rasterised frame {:.2f} ms", stats.quadsDrawn,
                            stats.drawCalls, median(frames)));
    client.shot("build/bench/crowd.png");
}

void measureCrowdSubmission(const Run& run, int roles) {
    TimedClient client;
    Crowd crowd(client, roles);
    crowd.timeFrames(run.repeats(kWarmUpFrames), Drawing::Submitted);
    const double submitting = median(crowd.timeFrames(run.repeats(kFrames), Drawing::Submitted));
    // For 100 roles the row is named "~crowd_submit_100_ms"; the leading sign marks it as part of
    // a ratio, to be collected and not printed.
    printRow(fmt::format("{}crowd_submit_{}_ms", kPartOfARatio, roles), submitting);
}

void measureSmallCrowd(const Run& run) {
    measureCrowdSubmission(run, kSmallCrowd);
}

void measureLargeCrowd(const Run& run) {
    measureCrowdSubmission(run, kLargeCrowd);
}

void measureMessages(const Run& run) {
    TimedClient client;
    Crowd crowd(client);
    c_mem_pool pool;
    // The adapter is given the pool's address, so the pool is declared first and destroyed last.
    c_cmd_adapter adapter(&pool);
    Samples reports;
    for (int block = 0; block < run.repeats(kBlocks); ++block) {
        // The reports are written before timeBlock starts its clock. The frame after each block
        // lets the client act on them before the next block is made from the new positions.
        reports.push_back(timeBlock(adapter, crowd.walkReports()));
        client.timeFrame(Drawing::Submitted);
    }
    printRow("message_us", median(reports) * kMicrosecondsPerMillisecond);
}
