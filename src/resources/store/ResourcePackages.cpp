/*
 * Loads, saves and searches the package list, handing the file work to shared helpers and keeping
 * the result in Data.
 */
#include "resources/store/ResourcePackages.h"

#include "resources/store/DescriptionFile.h"

namespace QXGAME::QXBoard {

bool ResourcePackages::Load(const std::string& fileName) {
    return ReadDescriptionFile(Data, fileName);
}

bool ResourcePackages::Save(const std::string& fileName) const {
    return FileTools::MakeJsonFile(Data, fileName);
}

const ResourcePackagesData::Package* ResourcePackages::Find(const std::string& name) const {
    const auto found = Data.Packages.find(name);
    // The pointer leads into Data, so it must not outlive the entry.
    return found != Data.Packages.end() ? &found->second : nullptr;
}

}  // namespace QXGAME::QXBoard
