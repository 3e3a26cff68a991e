#pragma once

#include <string>

#include "resources/store/ResourcePackagesData.h"

namespace QXGAME::QXBoard {

/// The list of named groups of assets. It loads and saves like a ResourceManifest.
class ResourcePackages {
public:
    ResourcePackagesData Data;

    bool Load(const std::string& fileName);
    bool Save(const std::string& fileName) const;

    const ResourcePackagesData::Package* Find(const std::string& name) const;
};

}  // namespace QXGAME::QXBoard
