#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace QXGAME::QXBoard {

class StateMachine;

/// One state of a StateMachine. Either set its callbacks or override the operations that call them.
class State {
public:
    virtual ~State() = default;

    virtual void OnInitialization() { Run(onInitialization); }
    virtual void OnEnter() { Run(onEnter); }
    virtual void OnStay() { Run(onStay); }
    virtual void OnExit() { Run(onExit); }
    virtual void OnTermination() { Run(onTermination); }

    /// Adds a condition for leaving this state. Throws NullReferenceError while it is in no machine.
    void SwitchWhen(engine::Callback<bool()> predicate, std::string targetStateName);

    std::string Name;
    bool PermitSwitchSelf = false;

    /// Null again once the state has been removed or the machine is gone.
    StateMachine* Machine = nullptr;

    engine::Action onInitialization;
    engine::Action onEnter;
    engine::Action onStay;
    engine::Action onExit;
    engine::Action onTermination;

private:
    friend class StateMachine;

    static void Run(const engine::Action& action) {
        if (action)
            action();
    }

    bool exiting_ = false;
    bool terminating_ = false;
};

}  // namespace QXGAME::QXBoard
