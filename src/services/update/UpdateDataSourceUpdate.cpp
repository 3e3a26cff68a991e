/*
 * Derives the update module's folders from the persistent data folder on first use.
 */
#include "services/update/UpdateDataSourceUpdate.h"

#include "core/Platform.h"

namespace QXGAME::QXBoard {

void UpdateDataSourceUpdate::SetUpdatePaths() {
    const std::string& data = Platform::PERSISTENT_DATA_PATH();
    UpdateTempFilePath = data + "/temp";
    UpdateSourceFilePath = data;
    UpdateApolloFilePath = data + "/Apollo";
    UpdatePatchExtractPath = UpdateDiffExtractPath = data + UpdatePath;
}

const std::string& UpdateDataSourceUpdate::Filled(const std::string& field) {
    // One empty field refills all five. `field` refers to a member, so the return sees the new
    // value.
    if (field.empty())
        SetUpdatePaths();
    return field;
}

}  // namespace QXGAME::QXBoard
