#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "resources/store/AssetBundleManager.h"

namespace QXGAME::QXBoard {

/// What the package downloader and the updater share: a run as a frame task, its result and its two events.
/// A listener may stop the run, start the next or destroy the component; what it throws is logged.
template <class Self>
class DownloadRunner : public engine::Component {
public:
    using ErrorCode = UpdateConst::ErrorCode;
    /// A list that stays shared with the caller. It may be null.
    using SharedList = std::shared_ptr<std::vector<std::string>>;

    /// Raised on every change of state and of progress.
    engine::Event<Self&> OnUpdate;
    /// Raised once when a run ends, and by a stop while none is in progress.
    engine::Event<Self&> OnDone;

    bool IsDone() const { return isDone_; }
    bool IsFailed() const { return errorCode_ != ErrorCode::NONE; }
    ErrorCode CurErrorCode() const { return errorCode_; }

protected:
    static bool IsStoreReady() {
        const auto store = AssetBundleManager::Instance();
        return store && store->IsReady();
    }

    void ResetResult() {
        isDone_ = false;
        isEnding_ = false;
        errorCode_ = ErrorCode::NONE;
    }

    void SetErrorCode(ErrorCode code) { errorCode_ = code; }

    /// Without support for bundles the run is over at once, and silently.
    void StartRun(engine::FrameTask run) {
        if (!AssetBundleManager::IsSupport) {
            isDone_ = true;
            return;
        }
        StopAllTasks();
        StartTask(std::move(run));
    }

    /// Ends the run from outside. `stop` halts the transfers and announces the end state. A listener that
    /// stops the run again on hearing of its end is ignored.
    template <class Stop>
    void StopRun(Stop stop) {
        if (std::exchange(isEnding_, true))
            return;
        StopAllTasks();
        stop();
        if (isEnding_)  // Otherwise a listener has started the next run.
            Done();
    }

    /// Raises OnUpdate for the run that awaits it, which goes no further if a listener stops it.
    engine::FrameTask Announce() {
        OnUpdateEvent();
        co_return;
    }

    void Done() {
        isDone_ = true;
        isEnding_ = true;
        OnDoneEvent();
        isEnding_ = false;
    }

    void OnUpdateEvent() { Raise(OnUpdate); }
    void OnDoneEvent() { Raise(OnDone); }

private:
    void Raise(const engine::Event<Self&>& event) {
        engine::RunLoggingErrors([&] { event.Raise(static_cast<Self&>(*this)); });
    }

    bool isDone_ = false;
    bool isEnding_ = false;
    ErrorCode errorCode_ = ErrorCode::NONE;
};

}  // namespace QXGAME::QXBoard
