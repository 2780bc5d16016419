// The functions of the sample's NPCs: the guard sends the player up the mountain, and the fairy back to town.
#include "quests/talk/NpcTalkMessages.h"
#include "world/SampleWorld.h"

namespace {

constexpr uint32_t kGuard = 1000005;
constexpr uint32_t kFairy = 1000006;
constexpr int kMountainLevel = 8;
constexpr uint32_t kLevelTooLow = 1;
constexpr Vec2 kFootOfTheMountain{768, 272};

class NpcTalkAnswers : public Answers {
public:
    explicit NpcTalkAnswers(StandInServer& server) : Answers(server) { answer(&NpcTalkAnswers::onTalk); }

private:
    void onTalk(const NET_SIC_npc_talk& request) {
        SampleWorld& world = feature<SampleWorld>();
        const SampleRole* npc = world.find(request.npcRoleId);
        // An id that finds no role becomes type 0, which matches neither NPC: the client still
        // gets a reply with result 0, and nobody is moved.
        const uint32_t type = npc ? npc->typeId : 0;
        const bool refused = type == kGuard && world.player().level < kMountainLevel;
        // The reply is queued before a teleport, so it reaches the client ahead of whatever that
        // sends. At the guard, level 7 gets result 1 and stays, while level 8 gets 0 and goes.
        send(NET_SIS_npc_talk{.npcRoleId = request.npcRoleId, .result = refused ? kLevelTooLow : 0});
        if (type == kGuard && !refused)
            world.teleport(kSampleSnow, kFootOfTheMountain);
        else if (type == kFairy)
            world.teleport(kSampleTown, kSampleStart);
    }
};

const RegisterAnswers<NpcTalkAnswers> registration;

} // namespace
