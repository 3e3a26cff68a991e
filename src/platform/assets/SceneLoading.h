#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/AsyncOperation.h"

// A scene goes by its level name: that of its file, without folder and extension, in any case.

namespace engine {

enum class LoadSceneMode {
    Single = 0,    ///< First destroys every object that is not kept across scenes.
    Additive = 1,  ///< Adds to what is there.
};

inline constexpr std::string_view kFirstScene = "Start";

bool IsBuiltInScene(std::string_view name);

/// Loads a scene of an open bundle, or else a built-in one, in a later frame, whether or not anyone holds or
/// polls the operation. Null, with an error in the log, when there is no such scene. A corrupt scene is
/// logged and changes nothing; its operation is done all the same, with a progress of 0.
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);

/// Adds the objects of the first scene, a built-in one, at once. Throws an Error when it is missing or
/// corrupt.
void LoadFirstScene();

}  // namespace engine
