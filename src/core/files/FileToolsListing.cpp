#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>

#include "core/files/FileTools.h"
#include "core/tools/Regex.h"
#include "core/tools/TextEncoding.h"
#include "platform/base/Files.h"

namespace QXGAME::QXBoard {
namespace {

std::string Absolute(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

void AppendFolders(const std::string& path, bool deep, std::vector<FileEntry>& result) {
    const std::vector<FileEntry> folders = FolderListing(path).folders;
    result.insert(result.end(), folders.begin(), folders.end());
    for (const FileEntry& folder : folders) {
        if (deep && !folder.HasAny(FileAttributes::Link))
            AppendFolders(folder.FullName, deep, result);
    }
}

std::vector<FileEntry> ListFiles(const std::string& path, bool deep) {
    std::vector<FileEntry> files = FolderListing(path).files;
    std::vector<FileEntry> folders;
    if (deep)
        AppendFolders(path, deep, folders);
    for (const FileEntry& folder : folders) {
        if (!folder.HasAny(FileAttributes::Link))
            std::ranges::move(FolderListing(folder.FullName).files, std::back_inserter(files));
    }
    return files;
}

/// Only "*" and "?" are special. They count characters, where the system's own matching counts bytes.
Regex NamePattern(std::string_view wildcards) {
    std::string pattern = R"((?s)\A)";
    for (const char c : DecodeUtf8(engine::AsBytes(wildcards))) {
        if (c == '*')
            pattern += ".*";
        else if (c == '?')
            pattern += '.';
        else if (std::ispunct(static_cast<unsigned char>(c)))
            pattern += {'\\', c};
        else
            pattern += c;
    }
    return Regex(pattern + R"(\z)");
}

}  // namespace

std::int64_t FileTools::GetFileSize(const std::string& file_path) {
    return engine::FileExists(file_path) ? std::filesystem::file_size(file_path) : 0;
}

std::int32_t FileTools::GetAllFileSize(const std::string& filePath) {
    std::int64_t total = 0;
    for (const FileEntry& file : GetFileInfos(filePath, true, {}))
        total = std::min<std::int64_t>(total + GetFileSize(file.FullName) / 1024,
                                       std::numeric_limits<int>::max());
    return static_cast<std::int32_t>(total);
}

std::optional<std::vector<std::string>> FileTools::GetFiles(const std::string& path,
                                                            const std::optional<std::string>& suffix,
                                                            SearchOption option) {
    if (!FolderExists(path))
        return std::nullopt;
    const Regex pattern = NamePattern(suffix.value_or("*"));
    std::vector<std::string> paths;
    for (FileEntry& file : ListFiles(path, suffix && option == SearchOption::AllDirectories)) {
        if (pattern.IsMatch(file.Name()))
            paths.push_back(std::move(file.FullName));
    }
    return paths;
}

std::vector<FileEntry> FileTools::GetDirectorys(const std::string& path, bool includechild) {
    std::vector<FileEntry> folders;
    if (FolderExists(path))
        AppendFolders(Absolute(path), includechild, folders);
    return folders;
}

std::vector<FileEntry> FileTools::GetFileInfos(const std::string& path, bool includechild,
                                               Names exclusive_file) {
    if (!FolderExists(path))
        return {};
    std::vector<FileEntry> files = ListFiles(Absolute(path), includechild);
    ExceptFiles(files, exclusive_file);
    return files;
}

std::vector<FileEntry>& FileTools::ExceptFiles(std::vector<FileEntry>& infos, Names exclusive_file) {
    std::erase_if(infos, [&](const FileEntry& file) { return IsIgnoreFile(file.FullName, exclusive_file); });
    return infos;
}

engine::OrderedMap<std::string, std::string> FileTools::GetExcelFiles(const std::string& path) {
    engine::OrderedMap<std::string, std::string> files;
    for (const FileEntry& file : GetFileInfos(path, false, {})) {
        if (file.Extension() == ".xlsx" && !file.HasAny(FileAttributes::Hidden))
            files.emplace(GetPathWithoutExtension(file.Name()), file.FullName);
    }
    return files;
}

}  // namespace QXGAME::QXBoard
