// VIP levels and their privileges.
#pragma once

class VIPMgr {
public:
    static VIPMgr* getInstance();

    void Init();
    void Destroy();
    /// How many more consignments than the usual a VIP level may have in the auction at once.
    int getAuctionAdd(int vipLevel) const;
};
