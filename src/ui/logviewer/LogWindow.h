#pragma once

#include <memory>
#include <span>

#include "platform/assets/Texture.h"
#include "ui/logviewer/LogHistory.h"

enum class LogWindowButton { None, Clear, Lock, Close };

/// Fills the screen's safe area with a toolbar and the entries. Returns the button that was pressed, for the
/// caller to act on once the window is complete. For a GuiComponent's OnGui.
LogWindowButton DrawLogWindow(std::span<const LogHistory::Entry> entries,
                              const std::shared_ptr<engine::Texture>& lockImage);
