// The versus screen before a ladder fight: both sides' portraits, names and scores, an entry animation, and a
// countdown of five seconds after which the fight begins. It takes every touch while it is up.
#pragma once

#include "ui/layout/UiLayer.h"
#include "ui/windows/Window.h"

struct ladderRoleDate;

class LadderQueueUiLayer : public UiLayer {
public:
    static constexpr int kTag = 170;
    static constexpr int kCountdownSeconds = 5;

    /// Null, after an error line, when the layout is missing.
    static Ref<LadderQueueUiLayer> openUi();
    /// Whether a versus screen is in the scene.
    static bool isopen();
    /// The versus screen of the current scene, or null.
    static LadderQueueUiLayer* get_ui();

    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    /// Fills the frames from the ladder's fighters; a list too short for the type leaves the screen empty.
    void set_LadderVSType(int type);
    void runAnim();
    void Start_time();
    int vsType() const { return type_; }
    int countdown() const { return countdown_; }

private:
    void animaFunc();
    void tick();
    void set_roleFrame(int tag, const ladderRoleDate& fighter, Color colour);

    int type_ = -1;
    int countdown_ = kCountdownSeconds;
};

/// The registered window of the same screen, which the ladder itself never opens.
class LadderQueueUi : public Window<kUiLadderQueue, LadderQueueUiLayer> {
public:
    Ref<Node> openUi() override;
    void set_LadderVSType(int type);
    void Start_time();
};
