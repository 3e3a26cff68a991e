/*
 * Turns a project's files into bundle bytes and works out which bundles need which. Files are
 * picked by bundle name, extended where needed by following references, read, and written in
 * sorted path order. Closure does the following, over file paths for built-in content and over
 * bundle names for dependencies. References must already be filled in, since nothing here
 * discovers them.
 */
#include "qxpack/Bundling.h"

#include <deque>
#include <set>

#include "platform/base/Strings.h"

namespace qxpack {
namespace {

using engine::BundleFile;
using engine::Bytes;
using Names = std::set<std::string>;

/// The files of the store begin with 16 bytes that the host skips.
Bytes WithPrefix(Bytes bundle) {
    constexpr std::string_view kPrefix = "QXBoard content\n";
    // Ties the text to the length that the host skips; editing it to another length stops the
    // build.
    static_assert(kPrefix.size() == 16);
    bundle.insert(bundle.begin(), kPrefix.begin(), kPrefix.end());
    return bundle;
}

Names FilesOf(const Project& project, const std::string& bundle) {
    Names paths;
    for (const auto& [path, file] : project.files) {
        if (file.bundle == bundle)
            paths.insert(path);
    }
    return paths;
}

/// Adds to the names all that `next` leads to from them, in any number of steps.
template <class Next>
Names Closure(Names names, Next next) {
    std::vector<std::string> pending(names.begin(), names.end());
    while (!pending.empty()) {
        // Fetched before pop_back because next receives a reference to the element that is about
        // to be removed.
        const auto neighbours = next(pending.back());
        pending.pop_back();
        for (const std::string& neighbour : neighbours) {
            // Only names not seen before are queued, so circular references come to an end.
            if (names.insert(neighbour).second)
                pending.push_back(neighbour);
        }
    }
    return names;
}

Bytes Write(const Project& project, const Names& paths) {
    // A deque does not move its elements when it grows at the end, so whatever an item refers to
    // in the earlier contents stays valid until the bundle is written.
    std::deque<Bytes> contents;
    std::vector<BundleFile::Item> items;
    for (const std::string& path : paths) {
        const SourceFile& file = project.files.at(path);
        items.push_back({file.entry, contents.emplace_back(file.Read())});
    }
    return BundleFile::Write(items);
}

}  // namespace

Bytes MakeBundle(const Project& project, const std::string& bundle) {
    return WithPrefix(Write(project, FilesOf(project, bundle)));
}

Bytes MakeBuiltInBundle(const Project& project) {
    const auto references = [&](const std::string& path) { return project.files.at(path).entry.references; };
    // Starts from the files without a bundle and adds what they refer to, even files that belong
    // to a named bundle. Unlike the other bundles, the result gets no prefix.
    return Write(project, Closure(FilesOf(project, {}), references));
}

Bytes MakeManifestBundle(const engine::MainManifest& manifest) {
    const engine::BundleEntry entry{engine::ToLower(manifest.Name()), manifest.Name(),
                                    engine::AssetKind::MainManifest};
    // Kept in a variable so that the text outlives the write that reads its bytes.
    const std::string json = manifest.Write();
    return WithPrefix(BundleFile::Write({{entry, engine::AsBytes(json)}}));
}

std::vector<std::string> DependenciesOf(const Project& project, const std::string& bundle) {
    Names all = Closure({bundle}, [&](const std::string& referrer) {
        Names direct;
        for (const auto& [path, file] : project.files) {
            if (file.bundle != referrer)
                continue;
            for (const std::string& reference : file.entry.references)
                direct.insert(project.files.at(reference).bundle);
        }
        direct.erase("");  // Built-in content is always there.
        return direct;
    });
    // The bundle is its own starting point and may also be reached again. If a refers to b, b to c
    // and c to a, the answer for a is b and c.
    all.erase(bundle);
    return {all.begin(), all.end()};
}

}  // namespace qxpack
