/*
 * Keeps the application's built-in bundle in one process-wide record, with an index of its paths
 * without extensions. MountBuiltInContent fills both, and LoadAllResources uses the index to load
 * every file of a given name. Until the mount, BuiltInBundle gives null and LoadAllResources an
 * empty list.
 */
#include "platform/assets/BuiltInContent.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "platform/assets/Bundle.h"
#include "platform/assets/Package.h"
#include "platform/base/Errors.h"
#include "platform/base/NameMap.h"
#include "platform/base/NeverDestroyed.h"

namespace engine {
namespace {

struct BuiltIn {
    std::shared_ptr<Bundle> bundle;
    /// The paths of its entries, by the path without the extension.
    NameMap<std::vector<std::string>> pathsByStem;
};

std::string_view WithoutExtension(std::string_view path) {
    // Searching for both characters keeps a dot in a folder name from counting: "a.b/c" stays
    // whole, while "a/c.png" becomes "a/c".
    const std::size_t last = path.find_last_of("./");
    return last != path.npos && path[last] == '.' ? path.substr(0, last) : path;
}

}  // namespace

void MountBuiltInContent(const Package& package) {
    std::optional<Bytes> bytes = package.Read(Package::kBuiltInFile);
    auto file = bytes ? BundleFile::Open(std::move(*bytes)) : nullptr;
    if (!file)
        throw FormatError(fmt::format("{}: not an application package: {} is {}", package.Path(),
                                      Package::kBuiltInFile, bytes ? "corrupt" : "missing"));
    // Reached only once the file has opened, so a missing or corrupt one leaves the earlier
    // content in place.
    BuiltIn& builtIn = NeverDestroyed<BuiltIn>();
    builtIn.bundle = Bundle::Open(std::move(file), Bundle::Role::BuiltIn);
    builtIn.pathsByStem.clear();
    for (const BundleEntry& entry : builtIn.bundle->Entries())
        builtIn.pathsByStem[std::string(WithoutExtension(entry.path))].push_back(entry.path);
}

const std::shared_ptr<Bundle>& BuiltInBundle() {
    return NeverDestroyed<BuiltIn>().bundle;
}

AssetList LoadAllResources(std::string_view path) {
    AssetList assets;
    const BuiltIn& builtIn = NeverDestroyed<BuiltIn>();
    // The path comes without folder prefix and extension: "ui/icon" finds both
    // "resources/ui/icon.png" and "resources/ui/icon.json".
    const auto* paths = builtIn.bundle ? builtIn.pathsByStem.Find("resources/" + std::string(path)) : nullptr;
    if (!paths)
        return assets;
    for (const std::string& entry : paths->second)
        std::ranges::copy(builtIn.bundle->LoadAll(entry), std::back_inserter(assets));
    return assets;
}

}  // namespace engine
