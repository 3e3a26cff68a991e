#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/assets/AssetList.h"
#include "qxpack/Project.h"

namespace qxpack {

/// Loads a project's assets with the code that the host loads them with, and so learns what each refers to.
class ContentChecker {
public:
    explicit ContentChecker(Project& project) : project_(project) {}

    /// Fills in the references of the file's entry. Throws an Error that names the file and the place in it.
    void Check(SourceFile& file);

private:
    engine::AssetList Build(SourceFile& file);
    engine::AssetList Resolve(SourceFile& referrer, const std::string& path);

    Project& project_;
    std::set<const SourceFile*> beingBuilt_;

    /// For each file that has been checked, the longest chain of references that begins at it.
    std::map<const SourceFile*, int> chainLengths_;

    /// Only what is referred to is kept: all of a project's pictures may not fit into memory.
    std::map<const SourceFile*, engine::AssetList> referredTo_;
};

}  // namespace qxpack
