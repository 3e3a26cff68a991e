#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qxpack/SourceFile.h"

namespace qxpack {

struct BundleOptions {
    bool native = true;
    bool compress = false;
    bool permanent = false;
    bool startup = false;
};

/// What a content project consists of. Everything is sorted by name, so that the order of a folder's listing
/// never shows in the output.
struct Project {
    /// Checks project.json, settings.json and the layout, but not what is in the assets. Throws an Error that
    /// names the file and the cause.
    static Project Read(const std::string& folder);

    std::string version;
    std::optional<engine::Bytes> settings;
    std::map<std::string, BundleOptions> bundles;              ///< By bundle name.
    std::map<std::string, SourceFile> files;                   ///< By the path that it has in its bundle.
    std::map<std::string, std::vector<std::string>> packages;  ///< Of such paths.
};

}  // namespace qxpack
