// One role's settings of automatic play, sound and display, and their place in the settings file.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/time/DwordTime.h"

#include <string>

/// The kinds of item that automatic play may pick up, as column "autoitem" numbers them.
enum ePickKind : int { kPickGold, kPickMedical, kPickNormalEquip, kPickEquip, kPickKindCount };

struct HookSettings {
    enum eShow : int { kShow = 1, kHide = 2 };

    /// Automatic play looks this much farther than `attackRange` says.
    static constexpr int kLeastFightRange = 200;

    void load(const std::string& section);
    void save(const std::string& section);

    bool& picks(ePickKind kind);

    bool isMusicSelence = false;
    bool isEffectSelence = false;
    bool isAuraShow = false;

    // Below so many percent the potion of that type is drunk; kNoId is no potion.
    int dangerValue = 30;
    int hpValue = 50;
    int mpValue = 50;
    ItemTypeId dangerID = kNoId;
    ItemTypeId hpID = kNoId;
    ItemTypeId mpID = kNoId;

    int attackRange = 100;
    /// Only stored.
    bool m_autoSetData = true;
    bool autoPickGold = false;
    bool autoPickMedical = false;
    bool autoPickNormalEquip = false;
    bool autoPickEquip = false;
    /// 1 while the assistant's timer is shown.
    int AssistantTime = 1;
    /// When the settings were last saved.
    tagDWORDTime k_tagDWORDTime;

    // These are not in the file: they last as long as the process.
    float bgmVolume = 1;
    float effectVolume = 0.7F;
    eShow roleShow = kShow;
    eShow effectShow = kShow;
};
