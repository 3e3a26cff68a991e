#pragma once

namespace engine {

/// Makes the toolkit's components known to templates and scripts by name.
void RegisterToolkitComponents();

}  // namespace engine
