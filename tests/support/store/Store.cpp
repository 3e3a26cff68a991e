#include "support/store/Store.h"

#include <filesystem>
#include <stdexcept>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/crypto/EncryptMD5Tools.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "support/Folders.h"
#include "support/Frames.h"

namespace test {

using namespace QXGAME::QXBoard;

std::string BundleOf(std::string_view folder) {
    return "assets/gameres/" + engine::ToLower(folder) + "_ab";
}

std::string StorePath(std::string_view name) {
    return TempPath("data/AssetBundle/").append(name);
}

std::string PackagedPath(std::string_view name) {
    return TempPath("package/assets/AssetBundle/").append(name);
}

AssetBundleManager& LaunchStore() {
    const auto store = AssetBundleManager::Instance();
    store->Launch(nullptr);
    if (!StepUntil([&] { return store->IsReady() && !store->preprocessInformation(); }))
        throw std::runtime_error("the store never became ready");
    return *store;
}

std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory())
            files[entry.path().lexically_relative(folder)] =
                EncryptMD5Tools::Encrypt(engine::ReadFile(entry.path()));
    }
    return files;
}

void WriteDescription(const std::string& path, std::string_view json) {
    WriteText(path, AESEncryptTool::Encrypt(json, QXGameConst::AESSECRET));
}

std::string ReadDescription(const std::string& path) {
    return AESEncryptTool::Decrypt(ReadText(path), QXGameConst::AESSECRET);
}

}  // namespace test
