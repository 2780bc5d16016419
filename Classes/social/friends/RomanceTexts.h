// The texts of flowers, marriage, the couple's reward and dual practice: numbers of the string table, and the few
// that the game writes out.
#pragma once

namespace romance_texts {

// Flowers.
inline constexpr int kTooFewFlowersToBuy = 164;
/// "*" flowers owned, "**" missing and "***" ingots to pay for them.
inline constexpr int kBuyMissingFlowers = 143;
inline constexpr int kYouGave = 140;
/// After the sender's name.
inline constexpr int kGaveYou = 141;
/// After the count.
inline constexpr int kFlowersSuffix = 142;
/// "**" is the charm gained.
inline constexpr int kCharmGained = 2126;
inline constexpr int kNoFlowers = 110;
/// After the recipient's name.
inline constexpr int kRecipientAway = 2219;
inline constexpr int kRecipientRefuses = 2220;

// The proposal and the wedding.
inline constexpr int kNeedTeamOfTwo = 120;
inline constexpr int kAlreadyMarried = 121;
inline constexpr int kOnlyMenPropose = 122;
inline constexpr int kOnlyToWomen = 123;
inline constexpr int kTooYoungToMarry = 124;
inline constexpr int kNoRing = 125;
inline constexpr int kPartnerMarried = 126;
inline constexpr int kNotTeamOfTwo = 127;
inline constexpr int kPartnerGone = 128;
inline constexpr int kProposerRefused = 129;
inline constexpr int kProposerGone = 130;
/// Around the partner's name.
inline constexpr int kMarriedTo = 132;
inline constexpr int kMarriedToSuffix = 133;
/// After the proposer's name.
inline constexpr int kProposesToYou = 135;
inline constexpr int kProposalSent = 2209;
inline constexpr auto kPartnerNotHere = "您的求婚对象也需要到证婚人面前";

// The divorce.
inline constexpr auto kNotMarried = "您当前还没有结婚";
inline constexpr auto kAskDivorce = "您确定要与您的伴侣";
inline constexpr auto kAskDivorceSuffix = "解除婚姻关系";
inline constexpr int kDivorceTooPoor = 2031;
/// "**" is the former spouse.
inline constexpr int kYouDivorced = 2048;
inline constexpr int kYouWereDivorced = 2049;
inline constexpr auto kSpouseOnline = "您的伴侣上线啦";
inline constexpr auto kSpouseOffline = "您的伴侣下线啦";

// The couple's reward.
inline constexpr int kRewardOnlyForCouples = 2172;
inline constexpr int kSpouseNotHere = 2173;
inline constexpr int kWifeWithoutRedLip = 2174;
inline constexpr int kRewardTaken = 2175;
inline constexpr int kRewardAlreadyTaken = 2176;
inline constexpr int kHusbandTookReward = 2177;
inline constexpr int kUnmarriedWithRedLip = 2178;
inline constexpr int kRewardTooEarly = 2073;

// Dual practice.
inline constexpr int kPracticeTooYoung = 403;
inline constexpr int kPracticeSameSex = 404;
inline constexpr int kPartnerInPractice = 405;
inline constexpr int kPartnerStalls = 406;
inline constexpr int kYouPractise = 408;
inline constexpr int kPartnerPractises = 409;
inline constexpr int kPracticeRefused = 410;
inline constexpr int kPracticeOffline = 411;
inline constexpr int kPracticePartnerBusy = 412;
inline constexpr int kPracticeTooFar = 413;
inline constexpr int kPracticeInvited = 414;
inline constexpr int kPracticeNoGold = 182;
inline constexpr int kTooMuchGold = 2037;
inline constexpr int kGoldRefused = 2038;
inline constexpr int kTooLittleGold = 2039;
inline constexpr int kAskStopPractice = 2133;

// The marriage NPC's options.
inline constexpr auto kOptionPropose = "求婚";
inline constexpr auto kOptionDivorce = "离婚";
inline constexpr auto kOptionReward = "领取情比金坚奖";

} // namespace romance_texts
