#pragma once

#include <string>
#include <string_view>

namespace test {

/// A path in this test's own temporary folder, which is empty at first and removed afterwards.
std::string TempPath(std::string_view name = {});

/// A path in the source tree.
std::string SourcePath(std::string_view name);

/// The path of a program of this build, such as "qxpack".
std::string ProgramPath(std::string_view name);

/// Creates the folders that are missing. Returns `path`.
std::string WriteText(const std::string& path, std::string_view text);

std::string ReadText(const std::string& path);

}  // namespace test
