#pragma once

#include <memory>

#include "platform/android/Java.h"

namespace engine::android {

/// Stands in for Java where there is none, with the classes of Names.h and nothing else. The permission
/// plug-in answers every call with a failure, and the installer installs nothing.
std::shared_ptr<Runtime> MakeOfflineRuntime();

}  // namespace engine::android
