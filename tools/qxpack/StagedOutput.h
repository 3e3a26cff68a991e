#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

namespace qxpack {

/// Files that are gathered in a folder beside their target and take its place only at the very end. Without a
/// Commit, the target stays as it was.
class StagedOutput {
public:
    enum class Form { Folder, Zip };

    /// `content` is the one folder that is replaced: in a target folder, all else is left alone. `landmark`
    /// is a file that every such output has, by which a folder that is something else is refused rather than
    /// lost.
    StagedOutput(const std::string& target, Form form, std::string_view content, std::string_view landmark);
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
