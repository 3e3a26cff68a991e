#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/states/State.h"
#include "core/states/StateBuilder.h"
#include "platform/base/TypeName.h"

namespace QXGAME::QXBoard {

struct StateSwitchCondition {
    const engine::Callback<bool()> predicate;
    const std::string sourceStateName;  ///< Empty for any state.
    const std::string targetStateName;
};

/// Named states, of which at most one is current, and conditions that switch between them. Where a name is
/// left out, the class's own stands for it. A state's callbacks may switch, remove states and destroy the
/// machine.
class StateMachine : public std::enable_shared_from_this<StateMachine> {
public:
    using Predicate = engine::Callback<bool()>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine();

    const std::shared_ptr<State>& CurrentState() const { return current_; }

    /// Initialises the state and only then sets its Machine. Returns 0; or -1 if it is here already, -2 if
    /// its name is taken.
    int Add(std::shared_ptr<State> state);

    template <std::derived_from<State> T>
    int Add(const std::string& stateName = {}) {
        return Add(Make<T>(stateName));
    }

    /// Adds a state, which the builder's Complete initialises. Nothing if the name is taken.
    template <std::derived_from<State> T>
    std::optional<StateBuilder<T>> Build(const std::string& stateName = {}) {
        if (Find(NameOr<T>(stateName)))
            return std::nullopt;
        const auto state = Make<T>(stateName);
        state->Machine = this;
        states.push_back(state);
        return StateBuilder<T>(state, *this);
    }

    /// Exits the state if it is current, and terminates it. False if there is none of that name.
    bool Remove(const std::string& stateName);
    bool Remove(const State& state) { return Remove(state.Name); }

    template <std::derived_from<State> T>
    bool Remove() {
        return Remove(NameOr<T>({}));
    }

    /// Returns 0; or -1 if there is no such state, -2 if it is current and may not switch to itself.
    int Switch(const std::string& stateName);
    int Switch(const State& state) { return Switch(state.Name); }

    template <std::derived_from<State> T>
    int Switch() {
        return Switch(NameOr<T>({}));
    }

    /// To the neighbour in the order of adding, wrapping round. False when there are no states.
    bool Switch2Next();
    void Switch2Last();
    void Switch2Null();

    /// Null unless the state of that name is a T.
    template <std::derived_from<State> T>
    std::shared_ptr<T> GetState(const std::string& stateName = NameOr<T>({})) const {
        return std::dynamic_pointer_cast<T>(Find(stateName));
    }

    /// Conditions are tested every frame in the order of adding; each sees what the earlier ones did.
    StateMachine& SwitchWhen(Predicate predicate, std::string targetStateName);
    StateMachine& SwitchWhen(Predicate predicate, std::string sourceStateName, std::string targetStateName);

    /// Has the manager terminate and drop this machine.
    void Destroy();

    std::string Name;

private:
    friend class StateMachineManager;

    template <class T>
    static std::string NameOr(const std::string& name) {
        return name.empty() ? engine::ShortTypeName(typeid(T)) : name;
    }

    template <class T>
    static std::shared_ptr<T> Make(const std::string& name) {
        auto made = std::make_shared<T>();
        made->Name = NameOr<T>(name);
        return made;
    }

    void OnUpdate();
    void OnDestroy();

    std::shared_ptr<State> Find(const std::string& stateName) const;
    void Enter(std::shared_ptr<State> state);
    void Step(int direction);
    void ExitCurrent();
    void Release(State& state);

    std::vector<std::shared_ptr<State>> states;
    std::vector<StateSwitchCondition> conditions;
    std::shared_ptr<State> current_;
    bool destroying_ = false;
};

}  // namespace QXGAME::QXBoard
