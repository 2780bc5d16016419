// The cloak's level and experience on the stand-in server, its raises, and riding the worn mount.
#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "world/SampleWorld.h"
#include "world/roles/RoleManager.h"
#include "world/roles/RoleMessages.h"

#include <map>

namespace {

constexpr ItemTypeId kRaiseItem = 1400004;
constexpr uint32_t kFailed = 1;

/// What each mode of NET_SIC_tog_ride costs and brings.
struct Raise {
    // A raise is paid with items or with diamonds, not both: when items is above 0, the diamonds
    // are not looked at.
    ItemTypeId item;
    int items;
    int64_t diamonds;
    int exp;
};
// The request's kind is the index: kind 1 takes ten items for 600 experience, kind 3 takes 100
// diamonds for the same.
constexpr std::array<Raise, 4> kRaises{
    {{kRaiseItem, 1, 0, 60}, {kRaiseItem, 10, 0, 600}, {0, 0, 10, 60}, {0, 0, 100, 600}}};

/// The cloak of the role that the account starts with, and that of a role made in this run.
struct Cloak {
    int level = 7;
    int exp = 120;
};
constexpr Cloak kNewCloak{.level = 1, .exp = 0};

class MountAnswers : public Answers {
public:
    explicit MountAnswers(StandInServer& server) : Answers(server), inventory_(feature<SampleInventory>()) {
        answer(&MountAnswers::onRideData, &MountAnswers::onRaise, &MountAnswers::onRide, &MountAnswers::onDismount);
    }

private:
    void onRideData(const NET_SIC_get_raid_att&) {
        send(NET_SIS_get_raid_att{.level = cloak().level, .exp = cloak().exp});
    }

    void onRaise(const NET_SIC_tog_ride& request) {
        Cloak& worn = cloak();
        // The kind must be checked before it is used as an index below.
        if (request.kind >= kRaises.size() || worn.level >= RoleManager::kMaxRideLevel)
            return send(NET_SIS_tog_ride{.result = kFailed});
        const Raise& raise = kRaises[request.kind];
        // Either call reports whether the price was paid; if not, the cloak stays unchanged.
        const bool paid = raise.items > 0 ? inventory_.take(raise.item, raise.items)
                                          : inventory_.changeMoney(Currency::Diamonds, -raise.diamonds);
        if (!paid)
            return send(NET_SIS_tog_ride{.result = kFailed});
        worn.exp += raise.exp;
        // The table counts levels from 0: level L needs the experience of row L - 1.
        for (int need = needed(worn); worn.level < RoleManager::kMaxRideLevel && worn.exp >= need;
             need = needed(worn)) {
            // One raise can bring several levels, and the rest is kept. At level 7 with 120, a
            // gain of 600 makes 720; if row 6 asked for 500, level 8 would start with 220.
            worn.exp -= need;
            ++worn.level;
        }
        // The answer carries the experience gained, and the ride data after it the experience that
        // is left.
        send(NET_SIS_tog_ride{.value = worn.level, .count = raise.exp});
        onRideData({});
    }

    void onRide(const NET_SIC_begin_ride&) {
        const RoleId id = feature<SampleWorld>().player().id;
        // Riding needs a piece in the mount's equipment cell.
        if (!inventory_.at(EICT_Equipment, ItemCell{kEquipMount}))
            return send(NET_SIS_begin_ride{.roleId = id, .result = NET_SIS_begin_ride::kRefused});
        send(NET_SIS_begin_ride{.level = cloak().level, .roleId = id});
    }

    void onDismount(const NET_SIC_cancel_ride&) {
        send(NET_SIS_cancel_ride{.roleId = feature<SampleWorld>().player().id});
    }

    // The starting values apply when a role is first seen; later calls return the stored cloak.
    // References stay valid while the map grows.
    Cloak& cloak() {
        const PlayerState& player = feature<SampleWorld>().player();
        return cloaks_.try_emplace(player.id, player.newcomer ? kNewCloak : Cloak{}).first->second;
    }

    static int needed(const Cloak& worn) {
        Query query("SELECT exp FROM PifengData WHERE level = ?1", worn.level - 1);
        const Row* row = query.next();
        // At least 1, so that a row with 0 can't give levels for nothing. Without a row the need
        // is practically out of reach.
        return row ? std::max(1, row->integer(0)) : INT32_MAX;
    }

    SampleInventory& inventory_;
    std::map<RoleId, Cloak> cloaks_;
};

const RegisterAnswers<MountAnswers> registration;

} // namespace
