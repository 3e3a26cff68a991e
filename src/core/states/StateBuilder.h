#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/states/State.h"

namespace QXGAME::QXBoard {

/// Defines a state from callbacks, in a chain that begins with StateMachine::Build and ends with Complete. It
/// must not outlive the machine.
template <class T>
class StateBuilder {
public:
    using Hook = engine::Callback<void(T&)>;

    StateBuilder(std::shared_ptr<T> built, StateMachine& machine)
        : state(std::move(built)), stateMachine(machine) {}

    StateBuilder& OnInitialization(Hook hook) { return Set(state->onInitialization, std::move(hook)); }
    StateBuilder& OnEnter(Hook hook) { return Set(state->onEnter, std::move(hook)); }
    StateBuilder& OnStay(Hook hook) { return Set(state->onStay, std::move(hook)); }
    StateBuilder& OnExit(Hook hook) { return Set(state->onExit, std::move(hook)); }
    StateBuilder& OnTermination(Hook hook) { return Set(state->onTermination, std::move(hook)); }

    StateBuilder& SwitchWhen(engine::Callback<bool()> predicate, std::string targetStateName) {
        state->SwitchWhen(std::move(predicate), std::move(targetStateName));
        return *this;
    }

    /// Initialises the state.
    StateMachine& Complete() {
        static_cast<State&>(*state).OnInitialization();
        return stateMachine;
    }

private:
    StateBuilder& Set(engine::Action& field, Hook hook) {
        // The state owns the callback, so a strong pointer would be a cycle.
        field = [hook = std::move(hook), weak = std::weak_ptr(state)] {
            if (const auto alive = weak.lock())
                hook(*alive);
        };
        return *this;
    }

    const std::shared_ptr<T> state;
    StateMachine& stateMachine;
};

}  // namespace QXGAME::QXBoard
