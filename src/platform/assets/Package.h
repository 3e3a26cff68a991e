#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Settings.h"

namespace engine {

/// An application package: a folder or a zip file, read alike. Any thread may use it, also several at once.
class Package {
public:
    static constexpr std::string_view kSettingsFile = "assets/settings.json";

    /// The bundle with the built-in resource folder and the built-in scenes.
    static constexpr std::string_view kBuiltInFile = "assets/BuiltIn";

    /// Throws an IoError that names the path when it is neither a folder nor a zip file.
    explicit Package(std::string path);
    ~Package();

    const std::string& Path() const { return path_; }

    /// The file of that name, such as "assets/AssetBundle/AssetBundle". Nothing when there is none, or when
    /// the name leads out of the package. Throws IoError when it is there but cannot be read.
    std::optional<Bytes> Read(std::string_view name) const;

    /// The defaults when the package has no settings. Throws a FormatError that names the file.
    Settings ReadSettings() const;

private:
    class Archive;

    std::string path_;
    std::unique_ptr<Archive> archive_;  ///< Null for a folder.
};

}  // namespace engine
