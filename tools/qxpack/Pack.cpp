/*
 * Packs a content project into an application package and, on request, a folder for a web server.
 * Constructing the Packer reads the project, takes the locks and prepares both outputs; Run then
 * checks the content, writes the bundles while collecting their records, writes the descriptions
 * made from those records, and commits. The resource manifest also serves the next run:
 * EarlierFilesIn reads it back to tell which files in the target are qxpack's own.
 */
#include "qxpack/Pack.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/crypto/EncryptMD5Tools.h"
#include "core/files/CompressTools.h"
#include "core/tools/TextEncoding.h"
#include "platform/assets/Package.h"
#include "platform/base/Files.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/Strings.h"
#include "qxpack/Bundling.h"
#include "qxpack/ContentChecker.h"
#include "qxpack/FolderLocks.h"
#include "qxpack/OutputPlace.h"
#include "qxpack/StagedOutput.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/DescriptionFile.h"
#include "resources/store/ResourceManifestData.h"
#include "resources/store/ResourcePackagesData.h"

namespace qxpack {
namespace {

using engine::Bytes;
using QXGAME::QXBoard::AssetBundleCommon;
using QXGAME::QXBoard::CompressTools;
using QXGAME::QXBoard::ResourceManifestData;
using QXGAME::QXBoard::ResourcePackagesData;

constexpr char kPackageContent[] = "assets";

std::string InStoreFolder(std::string_view name) {
    return fmt::format("{}/{}", AssetBundleCommon::ROOT_FOLDER_NAME, name);
}

enum class Output { Package, Server };

// The store lies one level deeper in the package, below its content folder, than in the server's
// folder, where it is itself the content folder.
std::string StoreFolderIn(Output output) {
    return output == Output::Package
               ? fmt::format("{}/{}", kPackageContent, AssetBundleCommon::ROOT_FOLDER_NAME)
               : AssetBundleCommon::ROOT_FOLDER_NAME;
}

/// The files that a run writes into one of its outputs, as the resource manifest that it wrote there lists
/// them: this has to follow Packer::WriteStoreFile and Packer::Run, and packing over earlier output shows
/// that it does. The package's settings are qxpack's only while the project has them: without, a settings
/// file there is someone else's.
std::vector<std::string> EarlierFilesIn(const engine::Package& target, Output output, bool hasSettings) {
    const std::string store = StoreFolderIn(output);
    const std::string manifestFile =
        fmt::format("{}/{}", store, AssetBundleCommon::RESOURCES_MANIFEST_FILE_NAME);
    ResourceManifestData manifest;
    // Stays false when the manifest is absent, cannot be parsed or makes the reading throw, so all
    // these cases end in the one error below.
    bool read = false;
    try {
        const std::optional<Bytes> text = target.Read(manifestFile);
        read = text && QXGAME::QXBoard::ParseDescription(manifest, QXGAME::QXBoard::DecodeTextFile(*text));
    } catch (const std::exception&) {
    }
    if (!read)
        throw engine::IoError(
            fmt::format("{}/{}: it cannot be read, so qxpack cannot tell what it wrote beside "
                        "it, and replaces nothing",
                        target.Path(), manifestFile));

    std::vector<std::string> files;
    const auto stored = [&](std::string_view name) { files.push_back(fmt::format("{}/{}", store, name)); };
    for (const char* name : AssetBundleCommon::CONFIG_NAMES)
        stored(name);
    for (const auto& [name, bundle] : manifest.AssetBundles) {
        // Mirrors the `ships` argument of WriteStoreFile. For a bundle that is compressed but not
        // native, the server's list gets two names, the plain and the compressed one, and the
        // package's list gets none.
        if (output == Output::Server || bundle.IsNative)
            stored(name);
        if (output == Output::Server && bundle.IsCompress)
            stored(CompressTools::GetCompressFileName(name));
    }
    if (output == Output::Package)
        files.emplace_back(engine::Package::kBuiltInFile);
    if (output == Output::Package && hasSettings)
        files.emplace_back(engine::Package::kSettingsFile);
    return files;
}

OutputPlace PackagePlace(const Job& job) {
    // The ending is compared in lower case, so "OUT.ZIP" is a zip file too. For a zip file the
    // content name plays no part in what is replaced.
    const bool isZip = engine::ToLower(job.out).ends_with(".zip");
    return {job.out, isZip ? OutputPlace::Form::Zip : OutputPlace::Form::Folder, kPackageContent};
}

std::optional<OutputPlace> ServerPlace(const Job& job) {
    if (job.server.empty())
        return {};
    return OutputPlace{job.server, OutputPlace::Form::Folder, AssetBundleCommon::ROOT_FOLDER_NAME};
}

/// Runs into one place follow one another, and a run whose two outputs overlap writes nothing.
FolderLocks LockApart(const OutputPlace& package, const std::optional<OutputPlace>& server) {
    if (!server)
        return FolderLocks({package.LockedFolder()});
    // Has to come before the locks, since FolderLocks creates folders that are missing and an
    // overlap must leave the disk untouched.
    RefuseOverlap(package, *server);
    return FolderLocks({package.LockedFolder(), server->LockedFolder()});
}

// Turns a record into JSON text and encrypts it with the game's key. EarlierFilesIn reads the
// resource manifest back through DecodeTextFile, so the two have to agree on the format.
template <class Record>
Bytes Encipher(const Record& record) {
    const std::string json = engine::WriteJson(engine::ToJson(record));
    return engine::ToBytes(AESEncryptTool::Encrypt(json, QXGAME::QXBoard::QXGameConst::AESSECRET));
}

// One run of qxpack from reading to commit. It is meant to be run once: the manifests and the step
// count build up in its members.
class Packer {
public:
    explicit Packer(const Job& job)
        : job_(job),
          project_(Project::Read(job.project)),
          locks_(LockApart(PackagePlace(job), ServerPlace(job))),
          package_(PackagePlace(job), engine::Package::kBuiltInFile,
                   [hasSettings = project_.settings.has_value()](const engine::Package& target) {
                       // The flag comes from the project as it is now, not from the one that made
                       // the earlier output.
                       return EarlierFilesIn(target, Output::Package, hasSettings);
                   }) {
        // Both outputs are checked before either is written.
        if (const std::optional<OutputPlace> server = ServerPlace(job))
            server_.emplace(
                *server, InStoreFolder(AssetBundleCommon::MAIN_MANIFEST_FILE_NAME),
                [](const engine::Package& target) { return EarlierFilesIn(target, Output::Server, false); });
    }

    // The content is checked first because that fills in the references of the entries, and
    // because a fault in it then ends the run before a bundle is written. The descriptions follow
    // the bundles, whose hashes and sizes they hold.
    void Run() {
        CheckContent();
        for (const auto& [name, options] : project_.bundles)
            WriteBundle(name, options);
        WriteDescriptions();
        package_.Write(engine::Package::kBuiltInFile, MakeBuiltInBundle(project_));
        if (project_.settings)
            package_.Write(engine::Package::kSettingsFile, *project_.settings);

        // The package goes last, as a zip file is replaced in one step; the server's folder is put back when
        // the package cannot follow it.
        package_.Seal();
        // The server's folder is committed only once the package has been sealed, so a failure in
        // sealing leaves nothing to revert.
        if (server_)
            server_->Commit();
        try {
            package_.Commit();
        } catch (...) {
            if (server_)
                server_->Revert();
            throw;
        }
    }

private:
    void Report(const std::string& subject) {
        const std::size_t steps = project_.files.size() + project_.bundles.size();
        // The share is taken before the step is counted: three files and one bundle report 0,
        // 0.25, 0.5 and 0.75, and 1 is never reported. The divisor cannot be zero, as each call is
        // made for a file or bundle that it counts.
        if (job_.progress)
            job_.progress(static_cast<float>(stepsDone_++) / static_cast<float>(steps), subject);
    }

    void CheckContent() {
        // The checker lives only for this loop, so the assets that it keeps are released before
        // the bundles are built.
        ContentChecker checker(project_);
        for (auto& [path, file] : project_.files) {
            Report(file.path);
            checker.Check(file);
        }
    }

    void WriteBundle(const std::string& name, const BundleOptions& options) {
        Report(name);
        const Bytes bundle = MakeBundle(project_, name);
        WriteStoreFile(name, bundle, options.native);
        // The hash is that of the plain bundle, also when a compressed copy is written.
        mainManifest_[name] = {EncryptMD5Tools::Encrypt(engine::ByteView(bundle)),
                               DependenciesOf(project_, name)};

        // WriteDescriptions later adds the scenes and assets to this same record.
        ResourceManifestData::AssetBundle& record = resources_.AssetBundles[name];
        record = {.AssetBundleName = name,
                  .Size = std::ssize(bundle),
                  .IsCompress = options.compress,
                  .IsNative = options.native,
                  .IsPermanent = options.permanent,
                  .IsStartupLoad = options.startup};
        // Also without a server folder, since the size is in the package's manifest.
        if (options.compress) {
            const Bytes compressed = Compress(name, bundle);
            record.CompressSize = std::ssize(compressed);
            // Never ships with the application: the package holds a native bundle in its plain
            // form, and only the server gets the compressed file.
            WriteStoreFile(CompressTools::GetCompressFileName(name), compressed, false);
        }
    }

    // CompressFile works on paths, so the data passes through two scratch files of the package's
    // stage. Their names are the same for every bundle, so calls must not overlap.
    Bytes Compress(const std::string& name, const Bytes& bundle) const {
        const std::string plain = package_.ScratchPath("plain");
        const std::string compressed = package_.ScratchPath("compressed");
        engine::WriteFileAtomically(plain, bundle);
        if (!CompressTools::CompressFile(plain, compressed))
            throw engine::IoError(name + ": cannot be compressed");
        return engine::ReadFile(compressed);
    }

    void WriteDescriptions() {
        resources_.Version = project_.version;
        // Both flags are also true for a project without bundles, as all_of holds for an empty
        // range.
        resources_.IsAllNative =
            std::ranges::all_of(project_.bundles, [](auto& each) { return each.second.native; });
        resources_.IsAllCompress =
            std::ranges::all_of(project_.bundles, [](auto& each) { return each.second.compress; });
        for (const auto& [path, file] : project_.files) {
            // Files without a bundle are built in and have no place in the resource manifest.
            if (file.bundle.empty())
                continue;
            // WriteBundle must have run for this bundle, or the lookup would create a record with
            // only a list of contents.
            ResourceManifestData::AssetBundle& record = resources_.AssetBundles[file.bundle];
            // Scenes are recorded by level name. CheckLevelNames has refused two bundled scenes of
            // one name, so none overwrites another here.
            const bool isScene = file.entry.kind == engine::AssetKind::Scene;
            (isScene ? record.Scenes : record.Assets).push_back(path);
            // The host warns of a settings file that is named but missing.
            if (const std::string settings = path + "config.txt"; isScene)
                resources_.Scenes[file.entry.name] = {file.entry.name, path,
                                                      project_.files.contains(settings) ? settings : ""};
        }

        ResourcePackagesData packages;
        for (const auto& [name, assets] : project_.packages)
            packages.Packages[name] = {name, assets};

        const engine::MainManifest mainManifest(mainManifest_);
        WriteStoreFile(AssetBundleCommon::MAIN_MANIFEST_FILE_NAME, MakeManifestBundle(mainManifest), true);
        // Must follow the loop above, which completes the records. EarlierFilesIn relies on
        // CONFIG_NAMES to cover the names of the description files written here.
        WriteStoreFile(AssetBundleCommon::RESOURCES_MANIFEST_FILE_NAME, Encipher(resources_), true);
        WriteStoreFile(AssetBundleCommon::RESOURCES_PACKAGE_FILE_NAME, Encipher(packages), true);
    }

    /// The server has every file of the store, the package only those that ship with the application.
    void WriteStoreFile(std::string_view name, const Bytes& data, bool ships) const {
        if (ships)
            package_.Write(fmt::format("{}/{}", kPackageContent, InStoreFolder(name)), data);
        if (server_)
            server_->Write(InStoreFolder(name), data);
    }

    const Job& job_;
    Project project_;
    // The order of the members matters: the project is read before a lock is taken, and the locks
    // are held before the outputs are set up. Destruction runs the other way, so the locks are
    // released after both outputs are gone.
    FolderLocks locks_;
    StagedOutput package_;
    std::optional<StagedOutput> server_;
    engine::MainManifest::Entries mainManifest_;
    ResourceManifestData resources_;
    std::size_t stepsDone_ = 0;
};

}  // namespace

void Pack(const Job& job) {
    // The Packer is a temporary, so its locks are released when this statement ends, also by an
    // exception.
    Packer(job).Run();
}

}  // namespace qxpack
