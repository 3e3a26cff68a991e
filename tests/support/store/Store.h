#pragma once

#include <map>
#include <string>
#include <string_view>

#include "resources/store/AssetBundleManager.h"

// The device store of the test's application, whose package is TempPath("package") unless it says otherwise.

namespace test {

/// The name that the packer gives to the bundle of Assets/GameRes/<folder>.
std::string BundleOf(std::string_view folder);

/// A file of the store, and of the packaged copy in a package that is a folder.
std::string StorePath(std::string_view name = {});
std::string PackagedPath(std::string_view name = {});

/// Launches the manager and steps frames until its run is over, well or not. Throws if that never happens.
QXGAME::QXBoard::AssetBundleManager& LaunchStore();

/// For every file below the folder, by its path from there, a digest of its content.
std::map<std::string, std::string> FilesIn(const std::string& folder);

/// Writes JSON text as the packer writes a description file.
void WriteDescription(const std::string& path, std::string_view json);

/// The JSON text of a description file.
std::string ReadDescription(const std::string& path);

}  // namespace test
