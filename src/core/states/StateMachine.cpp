/*
 * Runs the states of one machine and the conditions that switch between them. Every switch goes
 * through Enter, which exits the old state, replaces current_ and enters the new one, while Remove
 * exits and clears the current state itself. On each update OnStay comes first and the conditions
 * after it, so a state entered by a condition first stays on the next update. Callbacks may call
 * back into the machine, hence the running flags, the local shared pointers and the repeated
 * lookups.
 */
#include "core/states/StateMachine.h"

#include <algorithm>

#include "core/states/StateMachineManager.h"
#include "platform/base/Asset.h"
#include "platform/base/ScopeExit.h"

namespace QXGAME::QXBoard {
namespace {

/// Skips the action when it is what led to this call, as when a state switches from within its OnExit.
template <class Action>
void UnlessRunning(bool& running, Action action) {
    if (std::exchange(running, true))
        return;
    const engine::ScopeExit reset([&] { running = false; });
    action();
}

}  // namespace

StateMachine::~StateMachine() {
    // Others may still hold a state, and its Machine would otherwise point at a destroyed object.
    for (const auto& state : states)
        Release(*state);
}

int StateMachine::Add(std::shared_ptr<State> state) {
    if (std::ranges::count(states, state) > 0)
        return -1;
    if (Find(engine::Require(state).Name))
        return -2;
    // The callback may destroy the machine and drop the manager's reference; this one lasts until
    // the method returns. It is null when no shared_ptr owns the machine.
    const auto keepAlive = weak_from_this().lock();
    states.push_back(state);
    state->OnInitialization();
    // OnInitialization may already have removed the state, and then its Machine has to stay null.
    if (std::ranges::count(states, state) > 0)
        state->Machine = this;
    return 0;
}

bool StateMachine::Remove(const std::string& stateName) {
    const auto state = Find(stateName);
    if (!state)
        return false;
    const auto keepAlive = weak_from_this().lock();
    UnlessRunning(state->terminating_, [&] {
        if (state == current_)
            ExitCurrent();
        // Tested again because OnExit may have switched to another state, which must stay current.
        if (state == current_)
            current_ = nullptr;
        state->OnTermination();
        std::erase(states, state);
        Release(*state);
    });
    return true;
}

int StateMachine::Switch(const std::string& stateName) {
    auto state = Find(stateName);
    if (!state)
        return -1;
    if (state == current_ && !state->PermitSwitchSelf)
        return -2;
    Enter(std::move(state));
    return 0;
}

bool StateMachine::Switch2Next() {
    if (states.empty())
        return false;
    Step(1);
    return true;
}

void StateMachine::Switch2Last() {
    if (!states.empty())
        Step(-1);
}

void StateMachine::Switch2Null() {
    Enter(nullptr);
}

StateMachine& StateMachine::SwitchWhen(Predicate predicate, std::string targetStateName) {
    return SwitchWhen(std::move(predicate), {}, std::move(targetStateName));
}

StateMachine& StateMachine::SwitchWhen(Predicate predicate, std::string sourceStateName,
                                       std::string targetStateName) {
    if (!predicate)
        throw engine::ArgumentError("a condition needs a predicate");
    conditions.push_back({std::move(predicate), std::move(sourceStateName), std::move(targetStateName)});
    return *this;
}

void StateMachine::Destroy() {
    StateMachineManager::Instance()->Destroy(*this);
}

void StateMachine::OnUpdate() {
    // The local pointer keeps the state alive if OnStay removes it.
    if (const auto state = current_)
        state->OnStay();
    for (std::size_t i = 0; i < conditions.size() && !destroying_; ++i) {
        // Copied, and reached by index, because a predicate or a switch may add conditions and so
        // reallocate the vector. The predicate runs even when the source does not match.
        const auto [predicate, source, target] = conditions[i];
        if (predicate() && (source.empty() || (current_ && current_->Name == source)))
            Switch(target);
    }
}

void StateMachine::OnDestroy() {
    if (std::exchange(destroying_, true))
        return;
    // Iterates over a copy since OnTermination may remove states; those already removed are
    // skipped.
    for (const auto& state : std::vector(states)) {
        if (std::ranges::count(states, state) > 0)
            UnlessRunning(state->terminating_, [&] { state->OnTermination(); });
    }
}

std::shared_ptr<State> StateMachine::Find(const std::string& stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::Name);
    return found == states.end() ? nullptr : *found;
}

void StateMachine::Enter(std::shared_ptr<State> state) {
    const auto keepAlive = weak_from_this().lock();
    ExitCurrent();
    current_ = state;
    if (state)
        state->OnEnter();
}

void StateMachine::Step(int direction) {
    const std::ptrdiff_t count = std::ssize(states);
    const std::ptrdiff_t index = std::ranges::find(states, current_) - states.begin();
    // With no current state the search ends at count, and stepping starts from the first or last
    // state. Otherwise adding count keeps the remainder from going negative: of three states,
    // index 0 stepped by -1 gives (0 - 1 + 3) % 3 = 2.
    if (index == count)
        Enter(direction > 0 ? states.front() : states.back());
    else
        Enter(states[(index + direction + count) % count]);
}

void StateMachine::ExitCurrent() {
    if (const auto state = current_)
        UnlessRunning(state->exiting_, [&] { state->OnExit(); });
}

void StateMachine::Release(State& state) {
    // Leaves the pointer alone if the state has since been given to another machine.
    if (state.Machine == this)
        state.Machine = nullptr;
}

}  // namespace QXGAME::QXBoard
