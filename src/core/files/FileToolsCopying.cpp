#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fmt/core.h>

#include "core/files/FileTools.h"
#include "platform/base/FileStreams.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace QXGAME::QXBoard {
namespace {

constexpr std::size_t kCopyBufferSize = 20 * 1024 * 1024;

/// Compares the places themselves, so that no link and no ".." hides an overlap.
void CheckOutsideSource(const std::string& source, const std::string& destination) {
    engine::CheckPath(source);
    engine::CheckPath(destination);
    std::error_code ignored;
    for (fs::path place = fs::weakly_canonical(fs::absolute(destination));; place = place.parent_path()) {
        if (fs::equivalent(source, place, ignored))
            throw engine::ArgumentError(fmt::format("cannot copy {} onto or into itself", source));
        if (!place.has_relative_path())
            return;
    }
}

void Copy(const std::string& source, const std::string& target, bool overwrite) {
    engine::CheckPath(target);
    // A folder that cannot be made shows as the failure to copy into it.
    std::error_code error;
    fs::create_directories(fs::path(target).parent_path(), error);
    fs::copy_file(source, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none,
                  error);
    if (error)
        engine::ThrowFileError("copy " + source + " to", target, error.value());
}

}  // namespace

bool FileTools::CopyFile(const std::string& src, const std::string& dest, bool overWrite) {
    if (!engine::FileExists(src))
        return false;
    Copy(src, dest, overWrite);
    return true;
}

bool FileTools::CopyFileAndEccrypt(const std::string& src, const std::string& dest, engine::ByteView secret) {
    try {
        engine::FileReader source(src);
        CheckOutsideSource(src, dest);
        engine::AtomicFileWriter target(dest);
        target.Write(secret);
        engine::Bytes buffer(std::min<std::uint64_t>(source.Size(), kCopyBufferSize));
        for (engine::ByteView piece; !(piece = source.Read(buffer)).empty();)
            target.Write(piece);
        target.Commit();
        return true;
    } catch (const std::exception& error) {
        std::printf("An error occurred: %s\n", error.what());
        return false;
    }
}

bool FileTools::CopyDirectoryAllChildren(const std::string& srcFolder, const std::string& destFolder,
                                         Names ignoreExtensions, Names ignoreFolders, bool isCover,
                                         const engine::Callback<void(const std::string&)>& callbackNotify) {
    if (IsIgnoreFolder(srcFolder, ignoreFolders))
        return true;
    const std::string dest = destFolder.ends_with('/') ? destFolder : destFolder + "/";
    bool childrenCopied = true;
    const bool levelCopied = engine::RunLoggingErrors([&] {
        if (destFolder.empty())
            throw engine::ArgumentError("the destination folder has no name");
        CheckOutsideSource(srcFolder, destFolder);
        const FolderListing listing(srcFolder);
        for (const FileEntry& file : listing.files) {
            const std::string target = dest + file.Name();
            const bool exists = engine::FileExists(target);
            if (IsIgnoreFile(file.FullName, ignoreExtensions) || (exists && !isCover))
                continue;
            if (exists)
                fs::remove(target);
            if (fs::create_directories(dest))
                fs::permissions(dest, fs::status(srcFolder).permissions() | fs::perms::owner_all);
            Copy(file.FullName, target, true);
            if (callbackNotify)
                callbackNotify(target);
        }
        for (const FileEntry& folder : listing.folders) {
            if (!folder.HasAny(FileAttributes::Link))
                childrenCopied &=
                    CopyDirectoryAllChildren(folder.FullName, dest + folder.Name(), ignoreExtensions,
                                             ignoreFolders, isCover, callbackNotify);
        }
    });
    return levelCopied && childrenCopied;
}

}  // namespace QXGAME::QXBoard
