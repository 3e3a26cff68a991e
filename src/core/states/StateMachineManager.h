#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/states/StateMachine.h"

namespace QXGAME::QXBoard {

/// Owns state machines by name, and updates them every frame in the order they were created.
class StateMachineManager final : public MonoSingleton<StateMachineManager> {
public:
    /// Null if the name, or without one the class's name, is taken.
    template <std::derived_from<StateMachine> T = StateMachine>
    std::shared_ptr<T> Create(const std::string& stateMachineName = {}) {
        if (Find(StateMachine::NameOr<T>(stateMachineName)))
            return nullptr;
        const auto machine = StateMachine::Make<T>(stateMachineName);
        machines.push_back(machine);
        return machine;
    }

    /// Null if there is none. Throws CastError if it is no T.
    template <std::derived_from<StateMachine> T = StateMachine>
    std::shared_ptr<T> GetMachine(const std::string& stateMachineName) const {
        const auto machine = Find(stateMachineName);
        auto typed = std::dynamic_pointer_cast<T>(machine);
        if (machine && !typed)
            throw engine::CastError("the machine " + stateMachineName + " is of another class");
        return typed;
    }

    /// Terminates its states, without exiting the current one, and drops it. False if it is not here.
    bool Destroy(const std::string& stateMachineName);
    bool Destroy(StateMachine& machine);

private:
    void Update() override;
    std::shared_ptr<StateMachine> Find(const std::string& name) const;

    std::vector<std::shared_ptr<StateMachine>> machines;
};

}  // namespace QXGAME::QXBoard
