// The tables of titles, vitality tasks and gifts, which several windows share.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "items/character/TitleProto.h"

#include <map>
#include <string>
#include <vector>

/// A row of "HuoyueData": a daily task that gives vitality points.
struct tagActiveProto {
    std::string name;
    int level = 0;
    std::string npc;
    std::vector<ItemTypeId> reward;
    /// How often it can be done in a day.
    int number = 0;
    int active_value = 0;
    int mapid = 0;
    int x = 0;
    int y = 0;
    int one_done = 0;
    int ID = 0;
    int index = 0;
    int open_ui = 0;
    /// Column "goto": the posthouse destination that leads to the task.
    int gotoId = 0;
};

/// A row of "SignGift" or "LvlGift". An unused place has the item 0.
struct WelfareProto {
    uint32_t key = 0;
    std::vector<ItemTypeId> items;
    std::vector<uint32_t> counts;
};

/// A row of "HuoyueGift": a gift for vitality points.
struct xHuoYueProto {
    int id = 0;
    int index = 0; ///< The points that it takes.
    int item = 0;
};

/// What the lookups hand out lasts until its table is loaded again. They give null where there is no row.
class Attres {
public:
    static Attres* getInstance() { return &singleton<Attres>(); }

    void load();
    void loadTItleProto();
    void loadActiveProto();
    void loadSignGigtProto();
    void loadLvlGiftProto();
    void loabeHuoYueProto();

    const std::map<int, tagTitleProto>& getTitles() const { return titles_; }
    const tagTitleProto* getTitleProto(int titleId) const;
    const std::vector<tagActiveProto>& getActiveProtoList() const { return tasks_; }
    const WelfareProto* getSignGigtProto(uint32_t id) const;
    const WelfareProto* getLvlGiftProto(uint32_t level) const;
    /// By id and by level.
    const std::map<uint32_t, WelfareProto>& getSignGifts() const { return signGifts_; }
    const std::map<uint32_t, WelfareProto>& getLvlGifts() const { return levelGifts_; }
    /// In the order of their ids.
    const std::vector<xHuoYueProto>& getHuoYueGifts() const { return huoYueGifts_; }

    /// Whether the local player has yet to sign in today.
    bool isSignGigtMap() const;

private:
    std::map<int, tagTitleProto> titles_;
    std::vector<tagActiveProto> tasks_;
    std::map<uint32_t, WelfareProto> signGifts_;
    std::map<uint32_t, WelfareProto> levelGifts_;
    std::vector<xHuoYueProto> huoYueGifts_;
};
