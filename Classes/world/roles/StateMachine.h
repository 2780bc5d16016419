// A state machine whose states are shared by all owners.
#pragma once

#include "world/roles/Telegram.h"

template <class Owner>
class State {
public:
    virtual ~State() = default;

    virtual void Enter(Owner*) {}
    virtual void Execute(Owner*, float /*seconds*/) {}
    virtual void Exit(Owner*) {}

    /// Whether the state took the telegram.
    virtual bool OnMessage(Owner*, const Telegram&) = 0;
};

template <class Owner>
class StateMachine {
public:
    explicit StateMachine(Owner* owner) : owner_(owner) {}

    State<Owner>* currentState() const { return current_; }
    State<Owner>* previousState() const { return previous_; }

    /// Makes a state current without leaving or entering any.
    void setCurrentState(State<Owner>* state) { current_ = state; }

    /// The global state runs before the current one and hears what that one refuses.
    void setGlobalState(State<Owner>* state) { global_ = state; }

    /// Leaves the current state and enters `next`, also if they are the same. The very first state is not entered.
    /// A state may change the state again while it is entered or left.
    void ChangeState(State<Owner>* next) {
        if (!ensure(next))
            return;
        if (!current_) {
            current_ = next;
            return;
        }
        previous_ = current_;
        const unsigned change = ++changes_;
        current_->Exit(owner_);
        // Leaving led into some other state, which this change overrides: it must be left in its turn.
        if (changes_ != change)
            current_->Exit(owner_);
        current_ = next;
        current_->Enter(owner_);
    }

    bool HandleMessage(const Telegram& telegram) const {
        if (current_ && current_->OnMessage(owner_, telegram))
            return true;
        return global_ && global_->OnMessage(owner_, telegram);
    }

    void Update(float seconds) const {
        if (global_)
            global_->Execute(owner_, seconds);
        if (current_)
            current_->Execute(owner_, seconds);
    }

private:
    Owner* owner_;
    State<Owner>* current_ = nullptr;
    State<Owner>* previous_ = nullptr;
    State<Owner>* global_ = nullptr;
    unsigned changes_ = 0;
};
