#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/FileEntry.h"
#include "core/files/IOCode.h"
#include "platform/base/Bytes.h"
#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/FrameTask.h"

namespace QXGAME::QXBoard {

enum class SearchOption : std::int32_t { TopDirectoryOnly = 0, AllDirectories = 1 };

/// The host's file helpers. Unless an operation says otherwise, a failure is an IoError. Listings are in
/// order of name, and no operation descends through a link to a folder.
class FileTools {
public:
    using Names = std::span<const std::string>;

    FileTools() = delete;

    // Reading and writing.

    /// Without its byte-order mark. Empty when there is no such file.
    static std::string ReadAllText(const std::string& fileName);

    /// Writes the first `length` bytes, creating missing folders. The file is replaced at once or not at all.
    /// Never throws; MEMORY_NOT_ENOUGH is logged. A `length` beyond the bytes is FAILED, and empties the
    /// file.
    static IOCode WriteBytesToFile(const std::string& path, engine::ByteView bytes, std::int64_t length);
    static void WriteTextToFile(const std::string& path, std::string_view text);

    // JSON. To call these, include "core/files/FileToolsJson.h". They log what goes wrong and return false,
    // leaving the record as it was. Empty text and a missing file give false without a log entry.

    template <class T>
    static bool ReadJson(T& obj, std::string_view json);
    template <class T>
    static bool ReadJsonFile(T& data, const std::string& fileName);
    template <class T>
    static bool MakeJson(const T& obj, std::string& json);

    /// Writes a byte-order mark first, creates missing folders, and replaces the file at once or not at all.
    template <class T>
    static bool MakeJsonFile(const T& obj, const std::string& fileName);

    // Copying.

    /// False when there is no source. Creates missing folders.
    static bool CopyFile(const std::string& src, const std::string& dest, bool overWrite = false);

    /// Writes `secret` and then the source. A failure goes to standard output and gives false.
    static bool CopyFileAndEccrypt(const std::string& src, const std::string& dest, engine::ByteView secret);

    /// Copies a tree, telling `callbackNotify` each file it has made. Folders appear only where a file goes.
    /// An error is logged and ends the work on that folder alone; the result is then false. The destination
    /// must lie outside the source.
    static bool CopyDirectoryAllChildren(
        const std::string& srcFolder, const std::string& destFolder, Names ignoreExtensions = {},
        Names ignoreFolders = {}, bool isCover = false,
        const engine::Callback<void(const std::string&)>& callbackNotify = {});

    /// Fetches any address that a web request takes, and writes what arrives unless that is empty. A failure
    /// is a warning; with `force` the task tries again until it succeeds.
    static engine::FrameTask CopyStreamingAssetsToFile(std::string src, std::string dest, bool force = false);

    // Deleting.

    /// Joins the two without a separator. A missing file is no error.
    static void DeleteFile(const std::string& path, const std::string& name);

    /// Whether `path`/`filesName` was there and has been deleted. Never throws.
    static bool DeleteFiles(const std::string& path, const std::string& filesName);

    /// Empties a folder, sparing the direct children that have one of the attributes in `filter`.
    static void DeleteAllChild(const std::string& path, FileAttributes filter);

    // Sizes and listings. What does not exist counts as empty.

    static std::int64_t GetFileSize(const std::string& file_path);

    /// In KiB, each file rounded down on its own. Stops at the largest int.
    static std::int32_t GetAllFileSize(const std::string& filePath);

    /// Nothing when the folder does not exist. `suffix` is a pattern for the name, with "*" and "?"; without
    /// one, the files at the top level are listed whatever `option` says.
    static std::optional<std::vector<std::string>> GetFiles(
        const std::string& path, const std::optional<std::string>& suffix = {},
        SearchOption option = SearchOption::TopDirectoryOnly);

    /// The folders in `path`, followed by the same list for each of them. Entries have absolute names.
    static std::vector<FileEntry> GetDirectorys(const std::string& path, bool includechild = true);
    static std::vector<FileEntry> GetFileInfos(const std::string& path, bool includechild,
                                               Names exclusive_file);

    /// Removes the entries with one of those extensions (".meta").
    static std::vector<FileEntry>& ExceptFiles(std::vector<FileEntry>& infos, Names exclusive_file);

    /// The visible "*.xlsx" files at the top level: name without extension to absolute name.
    static engine::OrderedMap<std::string, std::string> GetExcelFiles(const std::string& path);

    // Paths as text.

    static bool IsIgnoreFile(const std::string& fileName, Names ignoreExtensions);
    static bool IsIgnoreFolder(const std::string& fullName, Names ignoreFolders);

    /// With forward slashes: what follows the last `rootPath`, or the whole path if it has none.
    static std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath);

    /// Cuts at the last dot, even if that is in a folder's name.
    static std::string GetPathWithoutExtension(std::string_view full_name);

    /// The working folder, ending in "/".
    static std::string GetProjectPath();

private:
    static void WriteJsonText(const std::string& fileName, std::string_view json);

    /// Like WriteBytesToFile, but creates no folder and throws.
    static void CreateAssetbundleFile(const std::string& path, engine::ByteView bytes, std::size_t length);

    /// Instantiates the first asset of the bundle `path`/`name`, which must be a template.
    static engine::FrameTask LoadAssetbundleFromLocal(std::string path, std::string name);
};

}  // namespace QXGAME::QXBoard
