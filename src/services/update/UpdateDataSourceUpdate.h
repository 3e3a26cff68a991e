#pragma once

#include <string>

#include "platform/sdk/Update.h"

namespace QXGAME::QXBoard {

/// Tells the update module its folders, all in the persistent data folder, and the installed versions.
class UpdateDataSourceUpdate final : public engine::sdk::UpdateDataSource {
public:
    std::string UpdateTempFilePath;
    std::string UpdateSourceFilePath;
    std::string UpdateApolloFilePath;
    std::string UpdatePatchExtractPath;
    std::string UpdateDiffExtractPath;

    /// The sub-folder of the two extraction folders. A change waits for the next SetUpdatePaths.
    std::string UpdatePath = "/SourceFile";

    std::string CurrentAppVer = "1.0.0.0";
    std::string CurrentSrcVer = "1.0.0.0";

    /// Fills the five folder fields, as the first use of a folder getter does. It creates no folder.
    void SetUpdatePaths();

    std::string GetUpdateTempPath() override { return Filled(UpdateTempFilePath); }
    std::string GetUpdateSourceSavePath() override { return Filled(UpdateSourceFilePath); }
    std::string GetUserDateString() override { return "update_test"; }
    std::string GetCurrentSourceVersion() override { return CurrentSrcVer; }
    std::string GetCurrentProgramVersion() override { return CurrentAppVer; }
    std::string GetUpdateWorkPath() override { return Filled(UpdateApolloFilePath); }

private:
    const std::string& Filled(const std::string& field);
};

}  // namespace QXGAME::QXBoard
