#pragma once

#include <filesystem>
#include <vector>

namespace qxpack {

/// Exclusive locks on folders, held for as long as this lives, so that runs of qxpack into the same place
/// follow one another instead of mixing their files. Creates the folders that are missing. A folder that
/// another run holds is waited for, and the log says so. Folders are locked in one order (two names of one
/// folder count once), so that two runs that share several never wait for each other in a circle.
class FolderLocks {
public:
    /// Throws an IoError that names the folder when a file is in its way or it cannot be locked.
    explicit FolderLocks(const std::vector<std::filesystem::path>& folders);
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;
    ~FolderLocks();

private:
    std::vector<int> descriptors_;
};

}  // namespace qxpack
