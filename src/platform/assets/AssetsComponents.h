#pragma once

namespace engine {

void RegisterAssetsComponents();

}  // namespace engine
