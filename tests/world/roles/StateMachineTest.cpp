/*
 * Checks the order in which StateMachine leaves, enters and runs states and offers them telegrams,
 * and how MessageDispatcher delivers delayed ones. The states write their calls into the actor's
 * trace, so one string comparison covers a whole sequence. Telegrams that reach the actor itself
 * go into a separate list.
 */
#include "world/roles/StateMachine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Actor : GameEntity {
    bool HandleMessage(const Telegram& telegram) override {
        heard.push_back(telegram.msg);
        return true;
    }

    std::vector<eMessage> heard;
    std::string trace;
};

// Enter, Execute and Exit append "+", "=" and "-" with the name, so "-a+b" reads as leaving a for
// b.
struct NamedState : State<Actor> {
    explicit NamedState(std::string letter, MessageMask mask = 0) : name(std::move(letter)), accepted(mask) {}

    void Enter(Actor* actor) override { actor->trace += "+" + name; }
    void Execute(Actor* actor, float) override { actor->trace += "=" + name; }
    void Exit(Actor* actor) override {
        actor->trace += "-" + name;
        // Cleared before the call, because the callback may change state and so run this same Exit
        // again, which would otherwise recurse without end.
        if (const auto once = std::exchange(onExit, nullptr))
            once();
    }
    bool OnMessage(Actor*, const Telegram& telegram) override { return accepts(accepted, telegram.msg); }

    std::string name;
    MessageMask accepted;
    std::function<void()> onExit;
};

class StateMachineTest : public testing::Test {
protected:
    Actor actor;
    StateMachine<Actor> machine{&actor};
    NamedState a{"a", maskOf({kMsgStop})};
    NamedState b{"b", ~0U};
    NamedState c{"c"};
};

TEST_F(StateMachineTest, TheFirstStateIsNotEnteredAndAChangeToTheSameStateIs) {
    machine.ChangeState(&a);
    EXPECT_EQ(actor.trace, "");
    machine.ChangeState(&b);
    machine.ChangeState(&b);
    EXPECT_EQ(actor.trace, "-a+b-b+b");
    EXPECT_EQ(machine.previousState(), &b);
}

TEST_F(StateMachineTest, AStateEnteredWhileAnotherIsLeftIsLeftInItsTurn) {
    machine.ChangeState(&a);
    // The machine still holds a while a's Exit runs, so the inner change leaves a a second time
    // and enters c; the outer change then leaves c for b.
    a.onExit = [&] { machine.ChangeState(&c); };
    machine.ChangeState(&b);
    EXPECT_EQ(actor.trace, "-a-a+c-c+b");
    EXPECT_EQ(machine.currentState(), &b);
}

TEST_F(StateMachineTest, TheGlobalStateRunsFirstAndHearsLast) {
    EXPECT_FALSE(machine.HandleMessage({.msg = kMsgStop}));
    machine.ChangeState(&a);
    EXPECT_TRUE(machine.HandleMessage({.msg = kMsgStop}));
    EXPECT_FALSE(machine.HandleMessage({.msg = kMsgDead}));

    machine.setGlobalState(&b);
    EXPECT_TRUE(machine.HandleMessage({.msg = kMsgDead}));
    // The mask ~0U has bits 0 to 31, so message 32 must be refused even by a state that accepts
    // everything.
    EXPECT_FALSE(machine.HandleMessage({.msg = static_cast<eMessage>(32)}));
    machine.Update(1);
    EXPECT_EQ(actor.trace, "=b=a");
}

TEST_F(StateMachineTest, DelayedTelegramsArriveInOrderOnceAndOnlyAtTheLiving) {
    MessageDispatcher* post = MessageDispatcher::Instance();
    post->DispatchMsg(-1, nullptr, nullptr, kMsgDead);
    post->DispatchMsg(2, nullptr, &actor, kMsgSit);
    // Repeats the telegram before it only 0.2 later, and is not heard a second time.
    post->DispatchMsg(2.2, nullptr, &actor, kMsgSit);
    post->DispatchMsg(2, nullptr, &actor, kMsgStandUp);
    post->DispatchMsg(1, nullptr, &actor, kMsgStop);
    // The receiver dies at the end of this statement, before its telegram is due.
    post->DispatchMsg(1, nullptr, std::make_unique<Actor>().get(), kMsgDead);

    post->DispatchDelayedMessages(1);
    EXPECT_THAT(actor.heard, IsEmpty());
    post->DispatchMsg(0, nullptr, &actor, kMsgIdle);
    post->DispatchDelayedMessages(9);
    EXPECT_THAT(actor.heard, ElementsAre(kMsgIdle, kMsgStop, kMsgSit, kMsgStandUp));
}

} // namespace
