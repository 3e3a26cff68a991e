#pragma once

#include <string>
#include <vector>

#include "platform/assets/MainManifest.h"
#include "qxpack/Project.h"

// The bytes of the bundles of a project whose references are known.

namespace qxpack {

engine::Bytes MakeBundle(const Project& project, const std::string& bundle);

/// The resource folder and the built-in scenes, with a copy of all that they refer to: they must load before
/// any other bundle is open.
engine::Bytes MakeBuiltInBundle(const Project& project);

engine::Bytes MakeManifestBundle(const engine::MainManifest& manifest);

/// The other bundles that this one refers to, directly or through others, sorted.
std::vector<std::string> DependenciesOf(const Project& project, const std::string& bundle);

}  // namespace qxpack
