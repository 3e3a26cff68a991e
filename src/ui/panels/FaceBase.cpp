/*
 * Keeps a panel's display and dismiss steps from re-entering themselves, and holds the callback
 * that Preload receives until OnComplete runs it. Dismissing drops that callback, so a panel
 * closed while it gets ready is not shown afterwards.
 */
#include "ui/panels/FaceBase.h"

#include <utility>

#include "platform/base/Asset.h"
#include "platform/base/ScopeExit.h"
#include "ui/panels/FaceManager.h"

namespace QXGAME::QXBoard {

using namespace engine;

FaceData& FaceBase::Description() const {
    return Require(FaceData);
}

void FaceBase::DisplayFace() {
    RunUnlessRunning(displaying_, &IFace::OnDisplay);
}

void FaceBase::DissmissFace() {
    PreloadCb = nullptr;
    RunUnlessRunning(dismissing_, &IFace::OnDismiss);
}

void FaceBase::Preload(Action callback) {
    PreloadCb = std::move(callback);
    OnComplete();
}

void FaceBase::Close() {
    FaceManager::Instance()->Close(Description().FaceName);
}

void FaceBase::OnComplete() {
    // Emptied before the call, so that a second OnComplete does nothing and the callback may
    // itself start another preload.
    if (const Action continuation = std::exchange(PreloadCb, nullptr))
        continuation();
}

void FaceBase::RunUnlessRunning(bool& running, void (IFace::*step)()) {
    if (std::exchange(running, true))
        return;
    // Clears the flag even when the step throws; otherwise the step could not run again.
    const ScopeExit done([&] { running = false; });
    (this->*step)();
}

}  // namespace QXGAME::QXBoard
