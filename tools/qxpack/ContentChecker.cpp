/*
 * Checks project files by actually building them, and records the references met on the way in
 * each file's entry. Check starts a build, the build asks Resolve for every path it needs, and
 * Resolve builds the target in turn, so the recursion follows the references. The files now being
 * built reveal circles, and the stored chain lengths and asset lists carry over between calls.
 */
#include "qxpack/ContentChecker.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/assets/AssetBuilding.h"
#include "platform/assets/ObjectBuilding.h"
#include "platform/assets/StrictJson.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"
#include "platform/scene/World.h"

namespace qxpack {

using engine::AssetKind;
using engine::AssetList;
using engine::FormatError;

void ContentChecker::Check(SourceFile& file) {
    // A file with a chain length was already built, perhaps because another one refers to it.
    if (file.entry.kind != AssetKind::Text && !chainLengths_.contains(&file))
        Build(file);
}

AssetList ContentChecker::Build(SourceFile& file) {
    beingBuilt_.insert(&file);
    // Runs on exceptions too; a leftover entry would make later references to this file look
    // circular.
    const engine::ScopeExit finish([&] { beingBuilt_.erase(&file); });
    // Leaves an existing length alone if the file is built again.
    chainLengths_.emplace(&file, 0);

    engine::Bytes data = file.Read();
    const engine::AssetResolver resolve = [&](const std::string& path) { return Resolve(file, path); };
    return engine::At(file.path, [&] {
        if (file.entry.kind != AssetKind::Scene)
            return BuildAsset(file.entry, DecodeAsset(file.entry.kind, std::move(data)), resolve);
        // A scene's objects are destroyed at once, as they were made just to prove that the scene
        // can be built.
        std::ranges::for_each(BuildScene(engine::AsText(data), resolve), engine::World::DestroyImmediate);
        return AssetList();
    });
}

AssetList ContentChecker::Resolve(SourceFile& referrer, const std::string& path) {
    const auto found = project_.files.find(engine::ToLower(path));
    if (found == project_.files.end() || found->second.entry.kind == AssetKind::Scene)
        throw FormatError(fmt::format("there is no asset \"{}\"", path));
    SourceFile& target = found->second;
    // Must come before the build below, which would otherwise recurse without end. A file that
    // refers to itself is caught here too.
    if (beingBuilt_.contains(&target))
        throw FormatError(fmt::format("the reference to \"{}\" goes round in a circle", path));

    const auto refuseBeyondLimit = [](auto length) {
        if (std::cmp_greater(length, engine::kMaxReferenceDepth))
            throw FormatError(fmt::format("a chain of more than {} references", engine::kMaxReferenceDepth));
    };
    // Stops a deep chain on the way down, before the recursion goes further.
    refuseBeyondLimit(beingBuilt_.size());
    // Check drops the assets it builds, so a file it built first is built once more here and then
    // kept.
    if (!referredTo_.contains(&target))
        referredTo_.emplace(&target, Build(target));
    int& chainLength = chainLengths_[&referrer];
    // Needed because a kept target is not descended into again: if its own chain is 3 long, the
    // referrer's is at least 4.
    chainLength = std::max(chainLength, chainLengths_[&target] + 1);
    refuseBeyondLimit(chainLength);

    std::vector<std::string>& references = referrer.entry.references;
    if (std::ranges::find(references, target.entry.path) == references.end())
        references.push_back(target.entry.path);
    return referredTo_[&target];
}

}  // namespace qxpack
