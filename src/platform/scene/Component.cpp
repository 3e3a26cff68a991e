#include "platform/scene/Component.h"

#include <utility>

#include "platform/scene/Fields.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneObject.h"

namespace engine {

RectTransform& Component::Transform() const {
    return owner_->Transform();
}

const std::string& Component::Name() const {
    return owner_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        Lifecycle::Refresh(*this);
}

TaskHandle Component::StartTask(FrameTask task) {
    if (dying_ || !owner_->IsActiveInHierarchy())
        throw StateError("a frame task cannot start on \"" + Name() + "\", which is inactive");
    // Sweeping only when the list is about to grow keeps starting many tasks linear.
    if (tasks_.size() == tasks_.capacity())
        std::erase_if(tasks_, [](const TaskHandle& old) { return !old.IsRunning(); });
    // Listed before its first step, which may already stop it.
    const TaskHandle handle = tasks_.emplace_back(TaskHandle::Adopt(std::move(task)));
    handle.Step();
    return handle;
}

void Component::StopAllTasks() {
    for (const TaskHandle& task : std::exchange(tasks_, {}))
        task.Stop();
}

void Component::DeclareFields(Fields& fields) {
    fields("enabled", enabled_);
}

}  // namespace engine
