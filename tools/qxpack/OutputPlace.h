#pragma once

#include <filesystem>
#include <string>

namespace qxpack {

/// One of the two places that a run writes: the folder or zip file that it replaces, the stage beside it in
/// which the new output is gathered, and the folder that a run locks while it works there.
struct OutputPlace {
    enum class Form { Folder, Zip };

    std::filesystem::path target;  ///< As it was given: OUT or DIR.
    Form form = Form::Folder;
    std::string content;  ///< In a target folder, the one folder that is replaced; all else is left alone.

    /// The target folder's content folder, or the zip file itself.
    std::filesystem::path Replaced() const { return form == Form::Folder ? target / content : target; }

    /// Where the new output is gathered, and the earlier one is set aside while the two change places. It is
    /// qxpack's own: whatever lies there is the leftover of a run that was stopped.
    std::filesystem::path Stage() const;

    /// The target folder, or the folder that holds the zip file.
    std::filesystem::path LockedFolder() const;
};

/// Throws an IoError, before anything is written, when one place lies within the other's replaced folder or
/// stage, or the other way round, so that replacing one would change the other.
void RefuseOverlap(const OutputPlace& package, const OutputPlace& server);

}  // namespace qxpack
