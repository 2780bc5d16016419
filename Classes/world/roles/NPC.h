// A character that stands still, carries quest marks and takes no telegrams.
#pragma once

#include "world/roles/FigureRole.h"
#include "world/roles/QuestState.h"

class NPC : public FigureRole {
public:
    NPC();
    ~NPC() override;

    void initFsm() override;
    void loadAnimate() override;
    void update(float seconds) override;
    void runStandAni() override;
    void stopAni() override;
    void setHide(bool hide) override;
    bool isHide() const override;

    /// Shows the mark of a quest that can be accepted or handed in here.
    void setQuestState(QuestState state);

    /// Has the next update() ask for the quest mark again.
    void requestQuestMark() { questMarkDue_ = true; }

private:
    bool takeFirstState() override;
    void createQuestMark();

    AnimateList animations_;
    Ref<Sprite> questMark_;
    bool questMarkDue_ = true;
};
