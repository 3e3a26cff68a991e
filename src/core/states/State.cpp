/*
 * Registers a leaving condition with the state's machine under a copy of its Name, which a later
 * rename does not follow.
 */
#include "core/states/State.h"

#include "core/states/StateMachine.h"

namespace QXGAME::QXBoard {

void State::SwitchWhen(engine::Callback<bool()> predicate, std::string targetStateName) {
    if (!Machine)
        throw engine::NullReferenceError("the state " + Name + " is in no machine");
    Machine->SwitchWhen(std::move(predicate), Name, std::move(targetStateName));
}

}  // namespace QXGAME::QXBoard
