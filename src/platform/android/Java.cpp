/*
 * Holds the process's one Java runtime and finds the current activity through it, which needs an
 * earlier Install.
 */
#include "platform/android/Java.h"

#include "platform/android/Names.h"
#include "platform/base/NeverDestroyed.h"

namespace engine::android {

void Install(std::shared_ptr<Runtime> runtime) {
    NeverDestroyed<std::shared_ptr<Runtime>>() = std::move(runtime);
}

Runtime& Installed() {
    const auto& runtime = NeverDestroyed<std::shared_ptr<Runtime>>();
    if (!runtime)
        throw StateError("no Java runtime is installed");
    return *runtime;
}

std::shared_ptr<Handle> CurrentActivity() {
    const std::shared_ptr<Handle> player = Installed().OpenClass(kPlayerClass);
    // A null activity passes as an empty pointer, whereas a value of another type throws
    // CastError.
    return Expect<std::shared_ptr<Handle>>(player->GetStatic(kCurrentActivityField), kCurrentActivityField);
}

}  // namespace engine::android
