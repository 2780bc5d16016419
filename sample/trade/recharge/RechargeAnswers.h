// Payments on the stand-in server: what the stand-in Java side pays is credited as diamonds, the account's total
// grows, and a total that reaches a new row of "VIPData" brings that VIP level.
#pragma once

#include "server/Answers.h"

#include <map>
#include <vector>

class RechargeAnswers : public Answers {
public:
    static constexpr int kDiamondsPerRmb = 10;

    explicit RechargeAnswers(StandInServer& server);

    /// Credits the payment on the next pump, as a payment provider's report would reach the server.
    void pay(int rmb) { payments_.push_back(rmb); }

    /// The diamonds that a role has recharged, and sets them without telling the client.
    int64_t totalRecharged(RoleId role) const;
    void setTotalRecharged(RoleId role, int64_t total);

    /// Each payment credited so far, in RMB.
    std::vector<int> credited;

    void tick(float elapsed) override;

private:
    void credit(int rmb);
    static int vipLevelFor(int64_t total);

    std::vector<int> payments_;
    /// By role, so that a switch to another role of the account shows its own.
    std::map<RoleId, int64_t> totals_;
};
