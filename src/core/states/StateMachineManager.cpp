/*
 * Finds, updates and destroys the machines of one owning list, terminating a machine's states
 * before erasing it so that their callbacks can still find it.
 */
#include "core/states/StateMachineManager.h"

#include <algorithm>

namespace QXGAME::QXBoard {

bool StateMachineManager::Destroy(const std::string& stateMachineName) {
    const auto machine = Find(stateMachineName);
    return machine && Destroy(*machine);
}

bool StateMachineManager::Destroy(StateMachine& machine) {
    // Equal to the list's own entry, and keeps the machine alive past the erase. A machine that no
    // shared_ptr owns gives null, which matches no entry.
    const auto owned = machine.weak_from_this().lock();
    if (std::ranges::count(machines, owned) == 0)
        return false;
    machine.OnDestroy();
    std::erase(machines, owned);
    return true;
}

void StateMachineManager::Update() {
    for (std::size_t i = 0; i < machines.size();) {
        // Keeps the machine alive should its own update destroy it.
        const auto machine = machines[i];
        machine->OnUpdate();
        // When machines were destroyed meanwhile, the next one has moved up.
        if (i < machines.size() && machines[i] == machine)
            ++i;
    }
}

std::shared_ptr<StateMachine> StateMachineManager::Find(const std::string& name) const {
    const auto found = std::ranges::find(machines, name, &StateMachine::Name);
    return found == machines.end() ? nullptr : *found;
}

}  // namespace QXGAME::QXBoard
