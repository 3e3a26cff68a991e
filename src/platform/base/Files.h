#pragma once

#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

namespace engine {

// Whole-file operations, for any thread. A path that holds a NUL is an ArgumentError, since the system would
// take it for a shorter one; every failure of the system is an IoError that names the path.

/// What WriteFileAtomically appends to a path while it writes. A file so named is the leftover of a kill.
inline constexpr std::string_view kUnfinishedFileSuffix = ".qxtmp";

/// Whether there is a regular file at the path. Never throws.
bool FileExists(const std::string& path);

Bytes ReadFile(const std::string& path);

/// Creates the folders that are missing, writes the data beside the target, flushes it to disk and renames
/// it. Whenever the process dies, the target is either as it was or complete.
void WriteFileAtomically(const std::string& path, ByteView data);

}  // namespace engine
