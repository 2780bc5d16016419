// The item mall: the goods that the server offers for diamonds and crystals, filed into sheets, and the purchases.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/MessageHandlers.h"
#include "foundation/time/DwordTime.h"

#include <array>
#include <map>
#include <vector>

struct NET_SIS_mall_item;
struct NET_SIS_mall_buy_item;
struct MallGoodsRecord;

/// One goods of the mall. The empty record stands for none found.
struct Tag_MallItemInfo {
    static constexpr uint32_t kUnset = 0xFFFFFFFF;

    uint32_t goodsId = kUnset;
    ItemTypeId itemTypeId = kUnset;
    /// The sheet that the server filed the goods under, which decides the currency; -1 for the empty record.
    int8_t homeSheet = -1;
    uint32_t price = kUnset;
    uint32_t promotePrice = kUnset;
    /// kUnset where a window is not set.
    tagDWORDTime promoteStart{kUnset};
    tagDWORDTime promoteEnd{kUnset};
    tagDWORDTime shelfStart{kUnset};
    tagDWORDTime shelfEnd{kUnset};
    /// Goes back unchanged with every purchase of these goods.
    uint8_t echoTag = 0;
    bool hot = false;
    /// The sheet that this copy is filed under: the home sheet, or the hot sheet for the hot copy.
    int32_t listSheet = -1;

    static Tag_MallItemInfo from(const MallGoodsRecord& record);

    /// Whether the promotion runs at the server's time now; both ends are excluded.
    bool isInPromote() const;
    bool isInPromote(tagDWORDTime now) const;
    /// What one piece costs now.
    uint32_t currentPrice() const { return isInPromote() ? promotePrice : price; }
    void copy(const Tag_MallItemInfo& other) { *this = other; }
};

/// Goods by id, in the order in which the window shows them.
using MallSheet = std::map<uint32_t, Tag_MallItemInfo>;

/// Whether goods are reserved to a class other than `roleClass` (1 warrior, 2 mage, 3 assassin), and so hidden.
bool isFilterGoods(int roleClass, ItemTypeId itemTypeId);

/// Asks for the goods as the world opens (OpenMall) and hears the server until Destroy.
class MallMgr {
public:
    static constexpr int kSheetCount = 6;
    static constexpr int kCrystalSheet = 4;
    static constexpr int kHotSheet = 5;

    static MallMgr* getInstance();

    void OpenMall();
    void Destroy();
    void clearMallInfo();

    /// Null for a sheet outside 0 to 5.
    const MallSheet* GetSheetItemsByIndex(int sheet) const;
    /// Appends the goods of a sheet; for the crystal sheet's number, every goods of every sheet that is in promotion.
    void GetSheetItemsByIndex(int sheet, std::vector<Tag_MallItemInfo>& out) const;
    /// Whether goods are on sale at `now`: with both ends of the sale window unset, or strictly within it.
    static bool CanShowInShell(const Tag_MallItemInfo& goods, uint32_t now);
    /// The first goods of a type in a sheet; false, with `out` left alone, when there is none.
    bool getMallItemInfo(Tag_MallItemInfo& out, int sheet, ItemTypeId itemTypeId) const;

    /// Checks what the client can check, and asks the server.
    void BuyProduct(signed char sheet, uint32_t goodsId, short count);
    /// Opens the recharge window.
    void ToCharge();

private:
    unsigned onServerGetMallAllItem(const NET_SIS_mall_item& msg, MessageReader& tail);
    unsigned onServerBuyMallItem(const NET_SIS_mall_buy_item& msg);

    void file(const Tag_MallItemInfo& goods);

    std::array<MallSheet, kSheetCount> sheets_;
    MessageHandlers handlers_;
};
