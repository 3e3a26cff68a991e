#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QXGAME::QXBoard {

/// Bits that describe a file or a folder.
enum class FileAttributes : std::int32_t {
    None = 0,
    ReadOnly = 1,
    Hidden = 2,  ///< The name begins with a dot.
    Directory = 16,
    Normal = 128,  ///< No other bit applies.
    Link = 1024,
};

/// A file or a folder that a listing found.
struct FileEntry {
    std::string FullName;

    std::string Name() const;

    /// With its dot, or empty.
    std::string Extension() const;

    /// Whether it has one of the attributes now.
    bool HasAny(FileAttributes attributes) const;
};

/// What lies directly in a folder, in order of name. Each FullName is the folder, as given, joined with the
/// name.
struct FolderListing {
    /// Throws IoError.
    explicit FolderListing(const std::string& folder);

    std::vector<FileEntry> files;
    std::vector<FileEntry> folders;
};

/// Never throws.
bool FolderExists(const std::string& path);

}  // namespace QXGAME::QXBoard
