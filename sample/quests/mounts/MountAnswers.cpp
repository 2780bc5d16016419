// The cloak's level and experience on the stand-in server, its raises, and riding the worn mount.
#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "world/SampleWorld.h"
#include "world/roles/RoleManager.h"
#include "world/roles/RoleMessages.h"

namespace {

constexpr ItemTypeId kRaiseItem = 1400004;
constexpr uint32_t kFailed = 1;

/// What each mode of NET_SIC_tog_ride costs and brings.
struct Raise {
    ItemTypeId item;
    int items;
    int64_t diamonds;
    int exp;
};
constexpr std::array<Raise, 4> kRaises{
    {{kRaiseItem, 1, 0, 60}, {kRaiseItem, 10, 0, 600}, {0, 0, 10, 60}, {0, 0, 100, 600}}};

class MountAnswers : public Answers {
public:
    explicit MountAnswers(StandInServer& server) : Answers(server), inventory_(feature<SampleInventory>()) {
        answer(&MountAnswers::onRideData, &MountAnswers::onRaise, &MountAnswers::onRide, &MountAnswers::onDismount);
    }

private:
    void onRideData(const NET_SIC_get_raid_att&) { send(NET_SIS_get_raid_att{.level = level_, .exp = exp_}); }

    void onRaise(const NET_SIC_tog_ride& request) {
        if (request.kind >= kRaises.size() || level_ >= RoleManager::kMaxRideLevel)
            return send(NET_SIS_tog_ride{.result = kFailed});
        const Raise& raise = kRaises[request.kind];
        const bool paid = raise.items > 0 ? inventory_.take(raise.item, raise.items)
                                          : inventory_.changeMoney(Currency::Diamonds, -raise.diamonds);
        if (!paid)
            return send(NET_SIS_tog_ride{.result = kFailed});
        exp_ += raise.exp;
        // The table counts levels from 0: level L needs the experience of row L - 1.
        for (int need = needed(); level_ < RoleManager::kMaxRideLevel && exp_ >= need; need = needed()) {
            exp_ -= need;
            ++level_;
        }
        send(NET_SIS_tog_ride{.value = level_, .count = raise.exp});
        onRideData({});
    }

    void onRide(const NET_SIC_begin_ride&) {
        const RoleId id = feature<SampleWorld>().player().id;
        if (!inventory_.at(EICT_Equipment, ItemCell{kEquipMount}))
            return send(NET_SIS_begin_ride{.roleId = id, .result = NET_SIS_begin_ride::kRefused});
        send(NET_SIS_begin_ride{.level = level_, .roleId = id});
    }

    void onDismount(const NET_SIC_cancel_ride&) {
        send(NET_SIS_cancel_ride{.roleId = feature<SampleWorld>().player().id});
    }

    int needed() const {
        Query query("SELECT exp FROM PifengData WHERE level = ?1", level_ - 1);
        const Row* row = query.next();
        return row ? std::max(1, row->integer(0)) : INT32_MAX;
    }

    SampleInventory& inventory_;
    int level_ = 7;
    int exp_ = 120;
};

const RegisterAnswers<MountAnswers> registration;

} // namespace
