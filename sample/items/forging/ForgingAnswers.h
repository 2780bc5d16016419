// The stand-in's smithy: it strengthens, inlays, identifies, upgrades and passes on the player's equipment.
#pragma once

#include "items/inventory/ForgingMessages.h"
#include "items/inventory/ItemMessages.h"
#include "server/Answers.h"

#include <functional>
#include <random>

class SampleInventory;

/// Every change is told to the client before the answer that reports it, as the real server does.
class ForgingAnswers : public Answers {
public:
    // Result codes of the stand-in's own; ErrorCode.csv has their texts.
    static constexpr int32_t kTooFewStones = 1;
    static constexpr int32_t kTooLittleSilver = 2;
    static constexpr int32_t kAtTopStar = 3;
    static constexpr int32_t kNotForgeable = 4;
    static constexpr int32_t kIdentifiedFully = 1;
    static constexpr int32_t kNotAGem = 1;
    static constexpr int32_t kNothingInHole = 1;
    // Codes that the client has texts for.
    static constexpr int32_t kBadLuck = 203;
    static constexpr int32_t kTooFewDiamonds = 213;
    static constexpr int32_t kMaterialTooWeak = 135;
    static constexpr int32_t kNoMaterial = -1;
    static constexpr int32_t kNoEmptyHole = 84;
    static constexpr int32_t kSameGemTwice = 88;
    static constexpr int32_t kTooLittleSilverToInlay = 157;
    static constexpr int32_t kBagFull = 186;
    static constexpr int32_t kRefused = 1;

    /// A guaranteed star costs so many diamonds.
    static constexpr int kDiamondsForGuarantee = 10;
    static constexpr int kSilverPerInlay = 200;

    explicit ForgingAnswers(StandInServer& server);

    /// Whether an attempt at the given percentage succeeds; a test may decide instead of the dice.
    std::function<bool(int rate)> luck;

private:
    void onStrengthen(const NET_SIC_shengxing& request);
    void onInlay(const NET_SIC_inlay& request);
    void onUnbeset(const NET_SIC_unbeset& request);
    void onIdentify(const NET_SIC_identify_equip& request);
    void onUpgrade(const NET_SIC_equip_type_change& request);
    void onInherit(const NET_SIC_equip_inherit& request);

    int32_t strengthen(tagEquip& piece, bool guaranteed);
    int32_t inlay(tagEquip& piece, const InlayEntries& entries);
    int32_t identify(tagEquip& piece, ItemSerial material);
    int32_t upgrade(tagEquip& piece, const NET_SIC_equip_type_change& request);
    int32_t inherit(tagEquip& source, tagEquip& target);
    void tellSpec(const tagEquip& piece);

    SampleInventory& inventory() const;

    std::mt19937 dice_{17};
};
