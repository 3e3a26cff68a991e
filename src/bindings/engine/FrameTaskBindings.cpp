#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "core/CoroutineMaker.h"
#include "platform/scene/AsyncOperation.h"

namespace bindings {
namespace {

using namespace engine;

FrameTask Take(FrameTask& task) {
    if (!task)
        throw StateError("the task has been started already");
    return std::move(task);
}

}  // namespace

// A task that a host member returns does nothing until a script starts it: on a component, whose life it then
// shares, or on its own with a function to call at its end.
void BindFrameTasks(lua::State& state) {
    lua::Class<FrameTask>(state, "Engine.FrameTask");

    lua::Namespace(state, "Engine")
        .Static("StartTask",
                [](FrameTask& task, Action done) { QXGAME::QXBoard::CoroutineMaker::Make(Take(task), done); })
        .Defaults(nullptr);

    lua::Class<Component>(state).Method(
        "StartTask", [](Component& component, FrameTask& task) { return component.StartTask(Take(task)); });

    lua::Class<TaskHandle>(state, "Engine.TaskHandle")
        .ReadOnly("isRunning", &TaskHandle::IsRunning)
        .Method("Stop", &TaskHandle::Stop);

    lua::Class<AsyncOperation>(state, "Engine.AsyncOperation")
        .ReadOnly("isDone", &AsyncOperation::IsDone)
        .ReadOnly("progress", &AsyncOperation::Progress);
}

}  // namespace bindings
