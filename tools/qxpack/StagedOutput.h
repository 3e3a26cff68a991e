#pragma once

#include <string>
#include <string_view>

#include "platform/base/Bytes.h"
#include "qxpack/EarlierOutput.h"
#include "qxpack/OutputPlace.h"

namespace qxpack {

/// Files that are gathered in the stage beside their place and take its place only at the very end. Without a
/// Commit, the place stays as it was. Whoever makes one holds the lock of the place's folder for as long as
/// it lives.
///
/// A run may be killed at any moment. The only time that a place is empty is between the two renames of a
/// Commit (or of a Revert), and then the earlier output lies in the stage; the next run puts it back before
/// it does anything else, so after any kill each place holds the earlier output or the new one, whole.
class StagedOutput {
public:
    /// Puts back what a stopped run left set aside, then refuses, by CheckReplaceable, what may not be
    /// replaced, before a thing is written.
    StagedOutput(OutputPlace place, std::string_view landmark, const EarlierFiles& earlierFiles);
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;
    ~StagedOutput();

    /// Names are relative to the target, and begin with the content folder.
    void Write(std::string_view name, engine::ByteView data) const;

    /// A path for a file that is needed on the way, but is no part of the output.
    std::string ScratchPath(std::string_view name) const { return stage_ / name; }

    /// Does all that can still fail for lack of space.
    void Seal() const;

    /// Puts the new output in place; the earlier one is kept in the stage until this is destroyed.
    void Commit();

    /// After a Commit, puts the earlier output back, for a run whose other output could not be committed.
    /// Never throws: what cannot be undone is logged, and leaves the new output whole in place.
    void Revert() noexcept;

private:
    std::filesystem::path Staged() const;

    OutputPlace place_;
    std::filesystem::path stage_;
    bool committed_ = false;
    bool replacedEarlier_ = false;
};

}  // namespace qxpack
