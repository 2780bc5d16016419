// Payments and spending on the stand-in server: what the stand-in Java side pays is credited as diamonds, the account's
// total grows, and a total that reaches a new row of "VIPData" brings that VIP level. The gold that a role has spent
// reaches the tiers of "CostInfo", whose rewards it may claim once each.
#pragma once

#include "server/Answers.h"

#include <map>
#include <vector>

struct NET_SIC_get_role_init_state;
struct NET_SIC_get_totalyuanbao_consume_reward;

class RechargeAnswers : public Answers {
public:
    static constexpr int kDiamondsPerRmb = 10;

    /// The answers to a claim of a spending tier.
    enum SpendingClaim : int32_t { kClaimed = 0, kClaimRefused = 1, kSpentTooLittle = 4 };

    explicit RechargeAnswers(StandInServer& server);

    /// Credits the payment on the next pump, as a payment provider's report would reach the server.
    void pay(int rmb) { payments_.push_back(rmb); }

    /// The diamonds that a role has recharged, and sets them without telling the client.
    int64_t totalRecharged(RoleId role) const;
    void setTotalRecharged(RoleId role, int64_t total);

    /// The gold that a role has spent. Setting it tells the client at once while the role is in the world; it also
    /// learns it, with the tiers taken, as the role enters.
    int32_t totalSpent(RoleId role) const;
    void setTotalSpent(RoleId role, int32_t total);
    /// Bit n stands for spending tier n, taken.
    uint32_t takenSpendingTiers(RoleId role) const;

    /// Each payment credited so far, in RMB.
    std::vector<int> credited;

    void tick(float elapsed) override;

private:
    struct Spending {
        int32_t total = 0;
        uint32_t taken = 0;
    };

    void credit(int rmb);
    static int vipLevelFor(int64_t total);

    void onStateRequest(const NET_SIC_get_role_init_state& request);
    void onSpendingReward(const NET_SIC_get_totalyuanbao_consume_reward& request);
    int32_t claimSpendingTier(RoleId role, int tier);
    void tellSpending(RoleId role);

    std::vector<int> payments_;
    /// By role, so that a switch to another role of the account shows its own.
    std::map<RoleId, int64_t> totals_;
    std::map<RoleId, Spending> spending_;
};
