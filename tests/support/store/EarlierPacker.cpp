#include "support/store/EarlierPacker.h"

#include <filesystem>

#include "core/crypto/EncryptMD5Tools.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/MainManifest.h"
#include "platform/assets/Package.h"
#include "platform/base/Files.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/Strings.h"
#include "resources/store/ResourceManifestData.h"
#include "support/content/TestProject.h"
#include "support/store/Store.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::BundleEntry;
using engine::BundleFile;
using engine::Bytes;

/// A bundle file of the store, taken apart.
struct StoredBundle {
    Bytes prefix;  ///< What the host skips.
    std::vector<BundleEntry> entries;
    std::vector<Bytes> contents;
};

/// The files of the store begin with 16 bytes that the host skips; the built-in content does not.
StoredBundle ReadBundle(const std::string& path, std::ptrdiff_t prefix = 16) {
    const Bytes file = engine::ReadFile(path);
    const auto bundle = BundleFile::Open(Bytes(file.begin() + prefix, file.end()));
    StoredBundle stored{Bytes(file.begin(), file.begin() + prefix), bundle->Entries(), {}};
    for (std::size_t index = 0; index < stored.entries.size(); ++index)
        stored.contents.push_back(bundle->Read(index));
    return stored;
}

Bytes WriteBundle(const std::string& path, const StoredBundle& stored) {
    std::vector<BundleFile::Item> items;
    for (std::size_t index = 0; index < stored.entries.size(); ++index)
        items.push_back({stored.entries[index], stored.contents[index]});
    Bytes file = stored.prefix;
    const Bytes body = BundleFile::Write(items);
    file.insert(file.end(), body.begin(), body.end());
    engine::WriteFileAtomically(path, file);
    return file;
}

std::string Respelled(std::string name, const Spellings& spellings) {
    for (const auto& [from, to] : spellings)
        name = engine::ReplaceAll(name, from, to);
    return name;
}

void Respell(StoredBundle& bundle, const Spellings& spellings) {
    for (BundleEntry& asset : bundle.entries) {
        asset.path = Respelled(asset.path, spellings);
        asset.name = Respelled(asset.name, spellings);
        for (std::string& reference : asset.references)
            reference = Respelled(reference, spellings);
    }
}

}  // namespace

void RespellAsEarlierPacker(const std::string& package, const Spellings& spellings) {
    using QXGAME::QXBoard::ResourceManifestData;
    const std::string folder = package + "/assets/AssetBundle/";
    auto resources = engine::ParseRecord<ResourceManifestData>(
        Respelled(ReadDescription(folder + "ResourcesManifest.cfg"), spellings));

    StoredBundle manifest = ReadBundle(folder + "AssetBundle");
    engine::MainManifest::Entries bundles;
    for (auto [name, entry] : engine::MainManifest::Parse(engine::AsText(manifest.contents.at(0)))) {
        const std::string respelled = Respelled(name, spellings);
        for (std::string& dependency : entry.dependencies)
            dependency = Respelled(dependency, spellings);
        // Only the native bundles are in the package.
        if (fs::exists(folder + name)) {
            StoredBundle bundle = ReadBundle(folder + name);
            Respell(bundle, spellings);
            fs::remove(folder + name);
            const Bytes file = WriteBundle(folder + respelled, bundle);
            entry.hash = EncryptMD5Tools::Encrypt(engine::ByteView(file));
            resources.AssetBundles[respelled].Size = std::ssize(file);
        }
        bundles.emplace(respelled, std::move(entry));
    }
    const std::string json = engine::MainManifest(std::move(bundles)).Write();
    manifest.contents.at(0) = Bytes(json.begin(), json.end());
    WriteBundle(folder + "AssetBundle", manifest);

    WriteDescription(folder + "ResourcesManifest.cfg", engine::WriteJson(engine::ToJson(resources)));
    WriteDescription(folder + "ResourcesPackage.cfg",
                     Respelled(ReadDescription(folder + "ResourcesPackage.cfg"), spellings));

    const std::string builtInPath = package + "/" + std::string(engine::Package::kBuiltInFile);
    StoredBundle builtIn = ReadBundle(builtInPath, 0);
    Respell(builtIn, spellings);
    WriteBundle(builtInPath, builtIn);
}

void AddEarlierPackerAssets(TestProject& project) {
    project.Describe("1.0.0", R"("packages": {"Sky": ["Assets/GameRes/Plain/Ärger.png",
                                                     "Assets/GameRes/Ωmega/Star.png"]})");
    project.Picture("Assets/GameRes/Ωmega/Star.png", 1, 1)
        .Picture("Assets/GameRes/Plain/Ärger.png", 2, 2)
        .Picture("Assets/GameRes/Plain/Icon.png", 3, 3)
        .Picture("Assets/GameRes/Plain/Jcon.png", 4, 4)
        .Picture("Assets/GameRes/Ψi/Moon.png", 5, 5)
        .File("Resources/Ui/Icon.txt", "icon")
        .File("Resources/Ui/Jcon.txt", "İcon")
        .File("Resources/Ui/Ärger.txt", "Ärger");
}

const Spellings kEarlierPackerSpellings = {
    {"ωmega", "Ωmega"}, {"ärger", "Ärger"}, {"ψi", "Ψi"}, {"jcon", "İcon"}, {"Jcon", "İcon"},
};

}  // namespace test
