/*
 * Drives state machines and compares a log of the callbacks with the exact order expected. The
 * fixture's Add builds states that write one mark per callback, and Log hands over the text
 * gathered since the last call. Switches come from direct calls or from conditions that the
 * machine judges as frames are stepped. The last test lets callbacks remove states and destroy the
 * machine in the middle of this.
 */
#include <gtest/gtest.h>

#include "core/states/StateMachineManager.h"
#include "support/Frames.h"

namespace {

using namespace QXGAME::QXBoard;

struct Idle : State {};

class StateMachineTest : public testing::Test {
protected:
    /// A state that notes its initialisation (*), entry (+), stay (=), exit (-) and termination (x).
    State& Add(const std::string& name) {
        const auto note = [this](char mark) {
            return [this, mark](State& state) { log_ += mark + state.Name; };
        };
        machine->Build<State>(name)
            ->OnInitialization(note('*'))
            .OnEnter(note('+'))
            .OnStay(note('='))
            .OnExit(note('-'))
            .OnTermination(note('x'))
            .Complete();
        return *machine->GetState<State>(name);
    }

    // Empties the log as well, so each comparison covers only what happened since the one before.
    std::string Log() { return std::exchange(log_, {}); }

    // Must stay declared before machine, whose initialiser uses it.
    engine::Ref<StateMachineManager> manager = StateMachineManager::Instance();
    StateMachine* machine = manager->Create("main").get();
    std::string log_;
};

TEST_F(StateMachineTest, NamesAreUniqueAndDefaultToTheClass) {
    const auto state = std::make_shared<State>();
    // Initialisation runs before Machine is set, hence "early" below.
    state->onInitialization = [&, raw = state.get()] { log_ += raw->Machine ? "late" : "early"; };
    EXPECT_EQ(machine->Add(state), 0);
    EXPECT_EQ(machine->Add(state), -1);
    EXPECT_EQ(Log(), "early");
    EXPECT_EQ(state->Machine, machine);

    EXPECT_EQ(machine->Add<Idle>(), 0);
    // Names are compared across classes: the Idle state took its class name, so a plain State
    // cannot have it. Adding the same object twice gives -1 instead.
    EXPECT_EQ(machine->Add<State>("Idle"), -2);
    EXPECT_FALSE(machine->Build<Idle>());
    EXPECT_EQ(machine->Switch<Idle>(), 0);
    EXPECT_EQ(machine->CurrentState(), machine->GetState<Idle>());
    EXPECT_FALSE(machine->GetState<Idle>(""));
    EXPECT_TRUE(machine->Remove<Idle>());

    struct Special : StateMachine {};
    EXPECT_FALSE(manager->Create<Special>("main"));
    // A machine called "main" exists but is of another class, which is an error and not an empty
    // result.
    EXPECT_THROW(manager->GetMachine<Special>("main"), engine::CastError);
    EXPECT_TRUE(manager->Destroy("main"));
    EXPECT_EQ(state->Machine, nullptr);
}

TEST_F(StateMachineTest, SwitchesByNameAndInOrder) {
    EXPECT_FALSE(machine->Switch2Next());
    State& a = Add("A");
    Add("B");
    Add("C");
    // With no current state this enters C. The next call wraps round to A, and the one after that
    // goes back from A to C.
    machine->Switch2Last();
    machine->Switch2Next();
    machine->Switch2Last();
    EXPECT_EQ(Log(), "*A*B*C+C-C+A-A+C");

    EXPECT_EQ(machine->Switch("a"), -1);
    EXPECT_EQ(machine->Switch("C"), -2);
    // Without this flag a switch to the current state is refused with -2, as for C above. With it
    // the state is left and entered again, logged as "-A+A".
    a.PermitSwitchSelf = true;
    machine->Switch(a);
    machine->Switch(a);
    // Removing the current state exits it before terminating it. Switch2Next then starts at B, now
    // the first in order.
    machine->Remove(a);
    machine->Switch2Next();
    machine->Switch2Null();
    EXPECT_EQ(Log(), "-C+A-A+A-AxA+B-B");
    EXPECT_FALSE(machine->CurrentState());
}

TEST_F(StateMachineTest, EachConditionSeesWhatTheEarlierOnesDid) {
    const auto always = [this] {
        log_ += '?';
        return true;
    };
    Add("A").SwitchWhen(always, "B");
    Add("B");
    Add("C");
    machine->SwitchWhen(always, "B", "C").SwitchWhen(always, "missing");
    test::StepFrames();
    // All three conditions are called even with no current state, but none leads to a switch: two
    // need A or B to be current, and the third names a state that does not exist.
    EXPECT_EQ(Log(), "*A*B*C???");
    machine->Switch("A");
    test::StepFrames();
    machine->Destroy();
    test::StepFrames();
    // One frame goes from A through B to C, because the second condition already finds B current.
    // Destroying the machine terminates the states in order without exiting C, and the last frame
    // adds nothing.
    EXPECT_EQ(Log(), "+A=A?-A+B?-B+C?xAxBxC");
}

TEST_F(StateMachineTest, CallbacksMayRemoveTheirStateAndDestroyTheirMachine) {
    State& a = Add("A");
    // These assignments replace the logging callbacks, so the marks "-A" and "xA" are missing from
    // the log. Removing A again from its own termination has no further effect.
    a.onExit = a.onTermination = [this] { machine->Remove("A"); };
    State& b = Add("B");
    b.onStay = b.onTermination = [this] { machine->Destroy(); };
    Add("C");
    machine->SwitchWhen([] { return true; }, "C").Switch("A");
    machine->Switch("B");
    EXPECT_FALSE(machine->GetState<State>("A"));

    const auto other = manager->Create("other");
    other->Build<State>()->OnStay([this](State&) { log_ += "other"; }).Complete().Switch2Next();
    // Staying in B destroys the machine, so the condition that leads to C is not followed. The
    // other machine still gets its turn in the same frame.
    test::StepFrames();
    EXPECT_EQ(Log(), "*A*B*C+A+BxCother");
    EXPECT_FALSE(manager->GetMachine("main"));
}

}  // namespace
