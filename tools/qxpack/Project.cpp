/*
 * Reads a project folder into a Project. The files of the bundle folders, "Resources" and "Scenes"
 * are gathered into one map keyed by the path they are packed under, where clashes show. Only then
 * is project.json applied, because its options and packages refer to bundles and files that must
 * already have been found. The optional settings file comes last.
 */
#include "qxpack/Project.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/files/CompressTools.h"
#include "platform/assets/SceneLoading.h"
#include "platform/assets/StrictJson.h"
#include "platform/base/Files.h"
#include "platform/base/Integers.h"
#include "platform/base/Settings.h"
#include "platform/base/Strings.h"
#include "qxpack/DefaultScene.h"

namespace qxpack {

// Makes the members known to Boost.Describe. An option that is missing from this list is not seen
// by code that goes through the description.
BOOST_DESCRIBE_STRUCT(BundleOptions, (), (native, compress, permanent, startup))

namespace {

namespace fs = std::filesystem;
using engine::At;
using engine::FormatError;
using engine::Json;

constexpr char kBundleFolders[] = "Assets/GameRes";

// The folder "UI" gives "assets/gameres/ui_ab". Folders whose names differ only in case share one
// bundle.
std::string BundleNameOf(std::string_view folderName) {
    return engine::ToLower(fmt::format("{}/{}_ab", kBundleFolders, folderName));
}

/// The names in a folder that need not exist, sorted and without the hidden ones.
std::vector<std::string> List(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
    }
    std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
    // The file system lists names in no fixed order; sorting makes the result the same from run to
    // run.
    std::ranges::sort(names);
    return names;
}

void Add(Project& project, SourceFile file) {
    // A copy, since the file is moved from below while the key is still needed.
    const std::string key = file.entry.path;
    // Looked up explicitly because emplace would silently keep the first file and drop this one.
    if (const auto other = project.files.find(key); other != project.files.end())
        throw FormatError(
            fmt::format("{}: it would be packed under the same name as {}", file.path, other->second.path));
    project.files.emplace(key, std::move(file));
}

// Adds all files below a folder, at any depth, to the same bundle; an empty bundle name marks them
// as built in. A folder that does not exist adds nothing, so a project may do without "Resources".
void AddTree(Project& project, const std::string& root, const std::string& folder,
             const std::string& bundle) {
    for (const std::string& name : List(fs::path(root) / folder)) {
        const std::string path = folder + "/" + name;
        if (fs::is_directory(fs::path(root) / path))
            AddTree(project, root, path, bundle);
        else
            Add(project, SourceFile::Of(root, path, bundle));
    }
}

void AddBundles(Project& project, const std::string& root) {
    for (const std::string& name : List(fs::path(root) / kBundleFolders)) {
        const std::string folder = fmt::format("{}/{}", kBundleFolders, name);
        const std::string bundle = BundleNameOf(name);
        // A file directly in the folder of bundles has no folder to take a bundle name from.
        if (!fs::is_directory(fs::path(root) / folder))
            throw FormatError(folder + ": it belongs to no bundle; move it into a folder");
        if (QXGAME::QXBoard::CompressTools::IsCompressFile(bundle))
            throw FormatError(folder +
                              ": a bundle with \".7z\" in its name would be taken for a compressed one");
        // Default options, which stay in force for a folder that project.json does not mention.
        project.bundles[bundle] = {};
        AddTree(project, root, folder, bundle);
    }
}

void AddScenes(Project& project, const std::string& root) {
    for (const std::string& name : List(fs::path(root) / "Scenes")) {
        // Other files in the folder are passed over without an error.
        if (engine::ToLower(name).ends_with(".scene"))
            Add(project, SourceFile::Of(root, "Scenes/" + name, {}));
    }
    SourceFile first = SourceFile::Of(root, fmt::format("Scenes/{}.scene", engine::kFirstScene), {});
    first.suppliedText = kDefaultStartScene;
    // Unlike Add, this does nothing when the key is taken, so a first scene of the project's own
    // wins over the supplied one.
    project.files.emplace(first.entry.path, first);
}

/// A scene in a bundle may stand in for a built-in one, but two of one sort could not be told apart.
void CheckLevelNames(const Project& project) {
    // The key is whether the scene is built in, with its name in lower case. "Main" in a bundle
    // and "Main" in "Scenes" give (false, "main") and (true, "main") and both pass; "Main" and
    // "main" in two bundles are refused.
    std::map<std::pair<bool, std::string>, std::string> seen;
    for (const auto& [key, file] : project.files) {
        if (file.entry.kind != engine::AssetKind::Scene)
            continue;
        const auto [other, isNew] =
            seen.emplace(std::pair(file.bundle.empty(), engine::ToLower(file.entry.name)), file.path);
        if (!isNew)
            throw FormatError(fmt::format("{}: it has the same level name as {}", file.path, other->second));
    }
}

/// The host compares versions part by part, as 32-bit integers.
bool IsVersion(std::string_view text) {
    return std::ranges::all_of(engine::Split(text, '.'), [](std::string_view part) {
        // The sign is tested separately, since a part such as "-1" is a valid integer but not a
        // valid part of a version.
        return engine::ParseInteger<std::int32_t>(part) && !part.starts_with('-');
    });
}

void ReadBundleOptions(Project& project, std::string_view folderName, const Json& options) {
    // The name goes through the same lower-casing as the folder's did, so its case in project.json
    // does not matter.
    const auto bundle = project.bundles.find(BundleNameOf(folderName));
    if (bundle == project.bundles.end())
        throw FormatError(fmt::format("there is no such folder in {}", kBundleFolders));
    bundle->second = engine::ReadStrictly<BundleOptions>(options);
}

void ReadPackage(Project& project, const std::string& name, const Json& paths) {
    // Creates the package even when its list is empty.
    std::vector<std::string>& assets = project.packages[name];
    for (const std::string& path : engine::ReadAs<std::vector<std::string>>(paths)) {
        const std::string key = engine::ToLower(path);
        // A Lua script may be named without the ".txt" that it is stored with: "a.lua" finds
        // "a.lua.txt", unless there is a file "a.lua" itself.
        const auto file =
            project.files.find(key.ends_with(".lua") && !project.files.contains(key) ? key + ".txt" : key);
        if (file == project.files.end() || file->second.bundle.empty() ||
            file->second.entry.kind == engine::AssetKind::Scene)
            throw FormatError(fmt::format("\"{}\" is no asset of a bundle", path));
        // Stores the key of the file found, not the path as it was written, so case and a missing
        // ".txt" are already settled for later users.
        assets.push_back(file->first);
    }
}

void ReadDescription(Project& project, const Json& json) {
    engine::RefuseUnknownKeys(json, {"version", "bundles", "packages"});
    project.version = engine::ReadMember<std::string>(json, "version", {});
    if (!IsVersion(project.version))
        throw FormatError("version: expected whole numbers joined by dots, such as \"1.0.0\"");

    // Calls `read` for each member of an optional section. The nested At calls pass on the
    // section's key and the member's, so that an error can name its place.
    const auto forEachMember = [&](std::string_view key, auto read) {
        const Json* members = json.get_object().if_contains(key);
        if (!members)
            return;
        At(key, [&] {
            for (const auto& member : engine::AsObject(*members))
                At(member.key(), [&] { read(project, std::string(member.key()), member.value()); });
        });
    };
    forEachMember("bundles", ReadBundleOptions);
    forEachMember("packages", ReadPackage);
}

}  // namespace

Project Project::Read(const std::string& folder) {
    const std::string descriptionPath = folder + "/project.json";
    const engine::Bytes description = engine::ReadFile(descriptionPath);

    Project project;
    AddBundles(project, folder);
    AddTree(project, folder, "Resources", {});
    AddScenes(project, folder);
    CheckLevelNames(project);
    // Parsing happens inside At as well, so that a syntax error is tied to the file just like a
    // wrong value.
    At(descriptionPath, [&] { ReadDescription(project, engine::ParseJson(engine::AsText(description))); });

    if (const std::string path = folder + "/settings.json"; fs::exists(path)) {
        project.settings = engine::ReadFile(path);
        // Parsed only to find errors now; the result is dropped, and the bytes are packed as they
        // were read.
        At(path, [&] { engine::Settings::Parse(engine::AsText(*project.settings)); });
    }
    return project;
}

}  // namespace qxpack
