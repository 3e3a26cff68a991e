#include "resources/store/UpgradeMark.h"

#include <filesystem>

#include "core/files/FileTools.h"
#include "platform/base/Bytes.h"
#include "platform/base/Files.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {
namespace {

std::string MarkPath() {
    return AssetBundleCommon::GetFileFullName(AssetBundleCommon::kUpgradeMarkName);
}

/// The mark of an upgrade that leads to the version, which a store of that version has completed.
std::string Goal(const std::optional<std::string>& version) {
    return version.value_or("") + "\n";
}

IOCode Write(const std::string& text) {
    return FileTools::WriteBytesToFile(MarkPath(), engine::AsBytes(text), std::ssize(text));
}

void Delete() {
    std::error_code ignored;
    std::filesystem::remove(MarkPath(), ignored);
}

}  // namespace

IOCode UpgradeMark::MarkPackagedUpgrade(const std::optional<std::string>& version) {
    return Write(Goal(version));
}

IOCode UpgradeMark::MarkServerUpdate(const std::optional<std::string>& version, const std::string& server) {
    // The second line keeps it from matching any version, and says which update was cut off.
    isHeldByUpdate_ = true;
    return Write(Goal(version) + server + "\n");
}

void UpgradeMark::EndServerUpdate(bool whole) {
    isHeldByUpdate_ = false;
    if (whole)
        Delete();
}

bool UpgradeMark::IsAbandoned(const ResourceManifest& installed, const ResourceManifest& packaged) {
    if (isHeldByUpdate_ || !engine::FileExists(MarkPath()))
        return false;
    const std::string mark(engine::AsText(engine::ReadFile(MarkPath())));
    return mark != Goal(installed.Data.Version) && mark != Goal(packaged.Data.Version);
}

void UpgradeMark::Remove() {
    if (!isHeldByUpdate_)
        Delete();
}

}  // namespace QXGAME::QXBoard
