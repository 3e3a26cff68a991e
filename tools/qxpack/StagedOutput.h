#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Bytes.h"

namespace qxpack {

/// Files that are gathered in a folder beside their target and take its place only at the very end. Without a
/// Commit, the target stays as it was.
class StagedOutput {
public:
    enum class Form { Folder, Zip };

    /// What an earlier output in a target folder was written with: its files, relative to the target, as that
    /// output itself tells them. Throws when it cannot tell.
    using EarlierFiles = std::function<std::vector<std::string>(const std::filesystem::path& target)>;

    /// `content` is the one folder that is replaced: in a target folder, all else is left alone. `landmark`
    /// is a file that every such output has. A content folder is replaced only when it is empty, or when it
    /// holds the landmark and nothing, file or folder, beyond `earlierFiles` and their folders; anything else
    /// is refused here, before a thing is changed, rather than lost.
    StagedOutput(const std::string& target, Form form, std::string_view content, std::string_view landmark,
                 const EarlierFiles& earlierFiles);
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;
    ~StagedOutput();

    /// Names are relative to the target, and begin with the content folder.
    void Write(std::string_view name, engine::ByteView data) const;

    /// A path for a file that is needed on the way, but is no part of the output.
    std::string ScratchPath(std::string_view name) const { return stage_ / name; }

    /// Does all that can still fail for lack of space.
    void Seal() const;
    void Commit() const;

private:
    std::filesystem::path target_;
    Form form_;
    std::string content_;
    std::filesystem::path stage_;
};

}  // namespace qxpack
