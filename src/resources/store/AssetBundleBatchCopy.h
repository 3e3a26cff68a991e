#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/files/IOCode.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace QXGAME::QXBoard {

/// Copies bundles from the packaged copy into the store, starting one per frame and stopping at the first
/// failure. It logs nothing of its own: its caller reports the result.
class AssetBundleBatchCopy final : public engine::Component {
public:
    using ProgressCallback = engine::Callback<void(const AssetBundleBatchCopy&)>;

    static constexpr std::size_t MAX_PARALLEL_COUNT = 30;

    bool IsDone = false;  ///< Also as soon as one copy has failed.
    IOCode ResultCode = IOCode::SUCCEED;
    std::int32_t Total = 0;
    std::int32_t Progress = 0;  ///< The copies that have ended, well or not.

    /// On a scene object of its own, which the caller gives back with Destroy.
    static engine::Ref<AssetBundleBatchCopy> Create();

    /// Abandons the copies in flight at once: none of them writes afterwards.
    static void Destroy(engine::Ref<AssetBundleBatchCopy> copy);

    /// For the caller to run. `callback`, if set, runs after each copy. A name that no bundle may bear is
    /// FAILED.
    engine::FrameTask StartBatchCopy(std::vector<std::string> files, ProgressCallback callback);

    /// Does nothing for a name whose copy is in flight.
    engine::FrameTask StartCopyInitialFile(std::string local_name, ProgressCallback callback);

    void SetResult(bool isDone, IOCode result);

private:
    std::unordered_set<std::string> copyList;
};

}  // namespace QXGAME::QXBoard
