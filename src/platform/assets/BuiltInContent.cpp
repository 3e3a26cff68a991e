#include "platform/assets/BuiltInContent.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "platform/assets/Bundle.h"
#include "platform/assets/Package.h"
#include "platform/base/Errors.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

struct BuiltIn {
    std::shared_ptr<Bundle> bundle;
};

std::string_view WithoutExtension(std::string_view path) {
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
    NeverDestroyed<BuiltIn>().bundle = Bundle::Open(std::move(file), Bundle::Role::BuiltIn);
}

const std::shared_ptr<Bundle>& BuiltInBundle() {
    return NeverDestroyed<BuiltIn>().bundle;
}

AssetList LoadAllResources(std::string_view path) {
    AssetList assets;
    const std::shared_ptr<Bundle> bundle = BuiltInBundle();
    if (!bundle)
        return assets;
    const std::string wanted = "resources/" + ToLower(path);
    for (const BundleEntry& entry : bundle->Entries()) {
        if (WithoutExtension(entry.path) == wanted)
            std::ranges::copy(bundle->LoadAll(entry.path), std::back_inserter(assets));
    }
    return assets;
}

}  // namespace engine
