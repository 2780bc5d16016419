// The social manager's copy of the local player's card.
#include "social/friends/SocialMgr.h"

#include "foundation/text/FilterMgr.h"
#include "items/inspect/InspectMessages.h"
#include "social/profile/RoleInfoUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

namespace {

constexpr size_t kSignatureBytes = sizeof(tagRoleSocialInfo::signature);

// Only the filter's kAccepted verdict passes; every other verdict counts as banned.
bool hasBannedWord(const std::string& text) {
    return FilterMgr::getInstance()->IsNameInNameFilterFile(text) != FilterMgr::kAccepted;
}

} // namespace

void SocialMgr::InitRoleSocialData() {
    if (const LocalPlayer* player = localPlayer())
        sendMessage(NET_SIC_get_role_card{.roleId = player->getId()});
}

unsigned SocialMgr::OnServerInitRoleSocialData(const NET_SIS_get_role_card& msg, MessageReader& tail) {
    if (!RoleManager::getInstance()->isLocal(msg.roleId))
        return 0;
    // A count above the field's size is cut to it, so the copy below cannot run past the
    // signature's bytes.
    const ByteView signature = tail.readBytes(std::min<int64_t>(msg.signatureBytes, kSignatureBytes));
    if (!tail.ok())
        return 0;
    // Assigning a whole new card empties the old signature first, so a shorter one leaves no tail
    // of the previous text.
    card_ = {.constellation = msg.constellation, .address = msg.address};
    std::ranges::copy(signature, card_.signature.bytes);
    confirmedCard_ = card_;
    notifyUi(&RoleInfoUi::updateData, msg.roleId);
    return 0;
}

void SocialMgr::SetRoleSocialData(const tagRoleSocialInfo& card) {
    if (card.constellation < kFirstConstellation || card.constellation > kLastConstellation || !localPlayer())
        return;
    if (hasBannedWord(card.address.str()) || hasBannedWord(card.signature.str()))
        return showTipText(kTextBannedWord);

    sendMessage(NET_SIC_set_role_card{.roleId = localPlayer()->getId(),
                                      .constellation = card.constellation,
                                      .address = card.address,
                                      .signatureBytes = kSignatureBytes,
                                      .signature = card.signature});
    // The new card is shown before the server answers; the queue remembers what was sent so that a
    // refusal can be undone.
    card_ = card;
    unansweredCards_.push_back(card);
}

// Each answer is matched to the oldest unanswered card, which relies on the server answering in
// the order of sending. With A confirmed and B then C sent, C is shown; if B is accepted it
// becomes the confirmed card, and if C is then refused, B is shown again.
unsigned SocialMgr::OnServerSetRoleSocialData(const NET_SIS_set_role_card& msg) {
    if (!RoleManager::getInstance()->isLocal(msg.roleId))
        return 0;
    if (!unansweredCards_.empty()) {
        if (msg.result == 0)
            confirmedCard_ = unansweredCards_.front();
        unansweredCards_.pop_front();
    }
    card_ = unansweredCards_.empty() ? confirmedCard_ : unansweredCards_.back();
    notifyUi(&RoleInfoUi::updateData, msg.roleId);
    return 0;
}
