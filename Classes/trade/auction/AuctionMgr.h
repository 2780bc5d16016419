// The consignment auction as the client sees it: the market page last received and the player's own consignments.
#pragma once

#include "foundation/net/MessageHandlers.h"
#include "trade/auction/AuctionMessages.h"

#include <vector>

/// Created with the auction window's first opening, and from then on hears the server until the process ends, so its
/// lists stay current while the window is closed.
class AuctionMgr {
public:
    static AuctionMgr* getInstance();

    AuctionMgr();
    AuctionMgr(const AuctionMgr&) = delete;
    AuctionMgr& operator=(const AuctionMgr&) = delete;

    void queryAuction(E_Query_Type type, unsigned long filter, EItemTypeServer category, EItemTypeEx subCategory,
                      EItemTypeReserved reserved);
    /// From 1; a page that the server did not report changes nothing.
    void changePage(int page);
    void goNextPage();
    void goPerPage();
    void buyItem(unsigned long consignmentId);
    /// The third argument is not sent.
    void auctionItem(long long itemSerial, unsigned long price, int, unsigned char currency, bool flag);
    void cancelAcutionItem(unsigned long consignmentId);
    void getSelfAuctionInfo();
    void deleteSelfAuctionItem(unsigned long consignmentId);
    void ToCharge();

    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }
    const std::vector<tag_own_paimai_info>& marketList() const { return market_; }
    const std::vector<tag_own_paimai_info>& ownList() const { return own_; }

private:
    unsigned onAuctionItem(const NET_SIS_begin_paimai& msg);
    unsigned onCancelAuctionItem(const NET_SIS_cancel_paimai& msg);
    unsigned onQueryAuction(const NET_SIS_paimai_query& msg, MessageReader& tail);
    unsigned onBuyItem(const NET_SIS_chaw_buy& msg);
    unsigned onDeleteAuctionItem(const NET_SIS_delete_paimai& msg);
    unsigned onAddAuctionItem(const NET_SIS_add_paimai_info& msg);
    unsigned onGetSelfAuctionInfo(const NET_SIS_send_own_paimai_info& msg, MessageReader& tail);

    int currentPage_ = 0;
    int pageCount_ = 0;
    std::vector<tag_own_paimai_info> own_;
    std::vector<tag_own_paimai_info> market_;
    MessageHandlers handlers_;
};
