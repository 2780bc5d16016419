// What the server keeps about the local player alone: experience, titles, activity points and daily counters.
#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/LocalPlayerMessages.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleTables.h"
#include "world/roles/RoleTexts.h"

using namespace role_texts;

namespace {

// Bounds the bits of instancePassMask that isInstancePassByIndex() will read.
constexpr int kInstanceCount = 12;

constexpr int kFreeLeaveExp = 1;

/// A way to collect a multiple of the offline experience. Its type is also the factor.
struct LeaveExpOffer {
    int type;
    int price;
    int questionText;
};

constexpr std::array<LeaveExpOffer, 2> kLeaveExpOffers{{{2, 20, 2293}, {3, 50, 2294}}};

// Null for a type that has no offer, the free type among them. Otherwise the pointer leads into
// the constant table above and stays valid.
const LeaveExpOffer* findOffer(int type) {
    const auto offer = std::ranges::find(kLeaveExpOffers, type, &LeaveExpOffer::type);
    return offer == kLeaveExpOffers.end() ? nullptr : &*offer;
}

bool isDayCounter(int index) {
    return index >= 0 && index < kDayCounterCount;
}

} // namespace

// The rebirth level picks the table, while the shown level and the class make the key. When no row
// matches, curMaxExp keeps its former value.
void LocalPlayer::updateCurMaxExp() {
    const char* sql = get_nleveEx() > 0 ? "SELECT * FROM PlayerMaxExpEx WHERE Level = ?1"
                                        : "SELECT * FROM PlayerMaxExp WHERE Level = ?1";
    for (const Row& row : Query(sql, RoleTables::levelKey(getShownLevel(), getAttribute(kAttrClass))))
        curMaxExp = row.integer("MaxExp");
}

// Asking for the title already worn sends nothing. The worn title itself is not touched here; only
// the request goes out.
void LocalPlayer::sendSetTitle(int titleId) {
    if (!isSetTitle(titleId))
        sendMessage(NET_SIC_use_role_title{.roleId = getId(), .titleId = titleId});
}

void LocalPlayer::sendInitTitle() {
    sendMessage(NET_SIC_get_role_titles{.roleId = getId()});
}

// A title that is already in the map keeps its first entry, since try_emplace() does not
// overwrite. The unary plus copies the id out of the packed struct, because a reference cannot
// bind to a packed field.
void LocalPlayer::insterTitle(tagTitleData title) {
    titles_.try_emplace(+title.titleId, title);
}

// Losing the title that is being worn also takes it off, so the plate does not go on showing a
// title the player no longer owns.
void LocalPlayer::removeTitle(int titleId) {
    titles_.erase(titleId);
    if (isSetTitle(titleId))
        setCurTille(kNoTitle);
}

// Stored before the signal, so that listeners who read getActiveData() find the new values.
void LocalPlayer::setActiveData(const tagActiveData& data) {
    activeData_ = data;
    roleHooks().activeDataChanged.emit();
}

void LocalPlayer::sendInitActiveData() {
    sendMessage(NET_SIC_get_active_info{});
}

void LocalPlayer::sendReceiveActive(int giftIndex) {
    sendMessage(NET_SIC_role_active_receive{.giftIndex = giftIndex});
}

void LocalPlayer::sendActivedone(int activityIndex, int rewardKind) {
    sendMessage(NET_SIC_active_done{.activityIndex = activityIndex, .rewardKind = rewardKind});
}

// Each gift pairs its slot with the points it needs. The gift {2, 60} counts at 75 points if
// giftsTaken[2] is 0, but not at 59 points.
bool LocalPlayer::isActive() const {
    return std::ranges::any_of(roleHooks().getHuoYueGifts(), [this](std::pair<int, int> gift) {
        // A negative slot turns into a huge number here and fails the bounds test below. The
        // points are unsigned, hence the comparison that respects the sign of the threshold.
        const auto slot = static_cast<size_t>(gift.first);
        return slot < activeData_.giftsTaken.size() && activeData_.giftsTaken[slot] <= 0 &&
               std::cmp_less_equal(gift.second, +activeData_.points);
    });
}

int LocalPlayer::getRoleDayClearInfo(int index) const {
    return isDayCounter(index) ? dayClearInfo_[index] : 0;
}

void LocalPlayer::setRoleDayClearInfo(int index, uint8_t value) {
    if (!isDayCounter(index))
        return;
    // Written before any signal, so listeners may read the counter back. Counters that have no
    // case below change silently.
    dayClearInfo_[index] = value;
    switch (index) {
    case kDaySignIn:
        return roleHooks().signInChanged.emit(value);
    case kDayLuckyDraws:
        return roleHooks().gambleTimesChanged.emit();
    case kDayMountRaises:
        return roleHooks().mountChanged.emit();
    case kDayInstanceEntries:
        return roleHooks().instanceEntriesChanged.emit(value);
    default:
        return;
    }
}

// A mask of 5, binary 101, means that instances 0 and 2 are passed. The range is tested before the
// shift, because shifting by a negative count is undefined.
bool LocalPlayer::isInstancePassByIndex(int index) const {
    return index >= 0 && index < kInstanceCount && (instancePassMask >> index & 1U) != 0;
}

// The levels of one buff share the quotient of id and kLevelsOfABuff. The set is ordered, so
// looking at the next larger id is enough: if that one belongs to another buff, so do all after
// it. With ten levels to a buff, 47 would count as higher than 42, but 51 would not.
bool LocalPlayer::hasHighBuff(uint32_t buffId) const {
    const auto higher = buffIds_.upper_bound(buffId);
    return higher != buffIds_.end() && *higher / kLevelsOfABuff == buffId / kLevelsOfABuff;
}

void LocalPlayer::SendPickupLeaveExp(int type) {
    if (!hasLeaveExp())
        return;
    if (type == kFreeLeaveExp) {
        requestLeaveExp(type);
    } else if (const LeaveExpOffer* offer = findOffer(type)) {
        // Remembered because the answer comes later, when ConfirmPickupLeaveExp() looks the offer
        // up again.
        leaveExpType = type;
        // Multiplied in 64 bits: 1,500,000,000 points times 3 is 4,500,000,000, more than an int
        // holds.
        const std::string question = replaceStr(uiText(offer->questionText), "***", int64_t{leaveExp} * type);
        showConfirmBox(replaceStr(question, kPlaceholder, offer->price)).onOk(getNode(), [this] {
            ConfirmPickupLeaveExp();
        });
    }
}

// Tests everything again, since the experience or the chosen type may have changed while the
// question was open. Gold equal to the price is enough. With less, nothing is requested and the
// player is offered the way to the store instead.
void LocalPlayer::ConfirmPickupLeaveExp() {
    const LeaveExpOffer* offer = findOffer(leaveExpType);
    if (!hasLeaveExp() || !offer)
        return;
    if (roleHooks().baibaoGold() >= offer->price) {
        requestLeaveExp(leaveExpType);
        return;
    }
    showConfirmBox(uiText(kTextNotEnoughGold), kCaptionNotice, kCaptionRecharge)
        .closeWithWindows()
        .onOk(getNode(), [this] { onChongZhi(); });
    showTipText(kTextNotEnoughGold);
}

void LocalPlayer::requestLeaveExp(int type) {
    sendMessage(
        NET_SIC_pickup_leave_exp{.type = static_cast<uint16_t>(type), .key = static_cast<uint16_t>(leaveExpKey)});
}

// The welfare window is closed first, if it is open, so that it does not stay open along with the
// store.
void LocalPlayer::onChongZhi() {
    UiMgr* windows = UiMgr::getInstance();
    if (UiMgr::isOpen(kUiWelfare))
        windows->closeUi(kUiWelfare);
    windows->openUi(kUiStore);
}
