#pragma once

#include <string>
#include <string_view>

#include "platform/assets/BundleFile.h"

namespace qxpack {

/// A file of a content project that becomes an asset.
struct SourceFile {
    /// Works out the rest from the path and, for a shader, the first line. Throws an Error that names the
    /// file.
    static SourceFile Of(const std::string& projectFolder, const std::string& path, std::string bundle);

    /// The bytes that go into a bundle: a script is enciphered, everything else stays as it is.
    engine::Bytes Read() const;

    std::string path;  ///< In the project, as it is spelled there.
    std::string diskPath;
    std::string_view suppliedText;  ///< In place of a file on disk, for what the packer adds itself.
    std::string bundle;             ///< Empty for built-in content.
    bool isScript = false;
    engine::BundleEntry entry;  ///< Its references are known once a ContentChecker has seen it.
};

}  // namespace qxpack
