#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetResolver.h"
#include "platform/assets/Template.h"

// Dormant object trees from the JSON of templates and scenes (docs/content-formats.md). A fault is a
// FormatError that gives the object, the component and the field, and it leaves no object behind.

namespace engine {

std::shared_ptr<Template> BuildTemplate(const std::string& name, std::string_view json,
                                        const AssetResolver& resolve);

/// The roots, which the caller must place or destroy.
std::vector<Ref<SceneObject>> BuildScene(std::string_view json, const AssetResolver& resolve);

}  // namespace engine
