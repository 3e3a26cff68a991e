/*
 * Runs a batch as one loop that starts a task for each file and watches the state they share. The
 * tasks enter and leave their names in `copyList`, count Progress and, on failure, set IsDone,
 * which ends the loop.
 */
#include "resources/store/AssetBundleBatchCopy.h"

#include "platform/scene/World.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/StreamingAssetsCopy.h"

namespace QXGAME::QXBoard {

using namespace engine;

Ref<AssetBundleBatchCopy> AssetBundleBatchCopy::Create() {
    return World::Create("AssetBundleBatchCopy")->AddComponent<AssetBundleBatchCopy>();
}

void AssetBundleBatchCopy::Destroy(Ref<AssetBundleBatchCopy> copy) {
    if (!copy)
        return;
    // The object lives until the frame ends, and its tasks might still get a step before that.
    copy->StopAllTasks();
    World::Destroy(copy->Owner());
}

FrameTask AssetBundleBatchCopy::StartBatchCopy(std::vector<std::string> files, ProgressCallback callback) {
    if (files.empty())
        co_return;
    SetResult(false, IOCode::SUCCEED);
    Total = static_cast<std::int32_t>(files.size());
    Progress = 0;

    auto next = files.begin();
    // Goes on after the last start until the copies in flight have ended too.
    while (!IsDone && (next != files.end() || !copyList.empty())) {
        // At most one start per frame, so 100 files take at least 100 frames; with 30 in flight,
        // none starts.
        if (next != files.end() && copyList.size() < MAX_PARALLEL_COUNT)
            StartTask(StartCopyInitialFile(*next++, callback));
        co_await NextFrame();
    }
    StopAllTasks();
    // Tasks stopped midway never erase their own names.
    copyList.clear();
    IsDone = true;
}

FrameTask AssetBundleBatchCopy::StartCopyInitialFile(std::string local_name, ProgressCallback callback) {
    // The insertion is also the test for a copy in flight; such a duplicate returns without
    // counting or calling back.
    if (!copyList.insert(local_name).second)
        co_return;
    StreamingAssetsCopy copy;
    if (AssetBundleCommon::IsValidBundleName(local_name)) {
        co_await copy.Copy(AssetBundleCommon::GetInitialFileFullName(local_name),
                           AssetBundleCommon::GetFileFullName(local_name));
    } else {
        copy.ResultCode = IOCode::FAILED;
    }
    copyList.erase(local_name);
    ++Progress;
    if (callback)
        callback(*this);
    // Only failures are recorded, so a later success cannot hide one. The callback above has run
    // before this result is set.
    if (copy.ResultCode != IOCode::SUCCEED)
        SetResult(true, copy.ResultCode);
}

void AssetBundleBatchCopy::SetResult(bool isDone, IOCode result) {
    IsDone = isDone;
    ResultCode = result;
}

}  // namespace QXGAME::QXBoard
