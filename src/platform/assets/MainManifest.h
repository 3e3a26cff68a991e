#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Asset.h"

namespace engine {

/// The list of all bundles of one build of the content. It is the only asset of a bundle of its own.
class MainManifest final : public Asset {
public:
    /// The name to load it by.
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    explicit MainManifest(Entries bundles) : Asset(std::string(kAssetName)), bundles_(std::move(bundles)) {}

    /// Throws FormatError.
    static Entries Parse(std::string_view json);
    std::string Write() const;

    /// In alphabetical order.
    std::vector<std::string> AllBundles() const;

    /// Direct and indirect ones, without the bundle itself. Empty for an unknown bundle.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

    /// Hexadecimal digits that change whenever the bundle's file does. Empty for an unknown bundle.
    std::string Hash(std::string_view bundle) const;

private:
    Entries bundles_;
};

}  // namespace engine
