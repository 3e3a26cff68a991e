#pragma once

#include <memory>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace QXGAME::QXBoard {

/// Waits for something and then calls back, for code that has no component of its own to run a frame task on.
class CoroutineMaker final : public engine::Component {
public:
    engine::Action DoneCallback;

    /// Runs the routine on a helper object of its own, calls back, and destroys the helper. An empty routine,
    /// or one that never waits, calls back inside this call. A routine that fails does not call back.
    static void Make(engine::FrameTask routine, engine::Action callback);

    /// The same for an operation or a load request: anything with an IsDone(). Null counts as done.
    template <class Request>
    static void Make(std::shared_ptr<Request> request, engine::Action callback) {
        Make(engine::WaitUntilDone(std::move(request)), std::move(callback));
    }

    /// Like Make, with this component's object as the helper.
    void Do(engine::FrameTask routine, engine::Action callback);

    template <class Request>
    void Do(std::shared_ptr<Request> request, engine::Action callback) {
        Do(engine::WaitUntilDone(std::move(request)), std::move(callback));
    }

private:
    void Start() override;
    engine::FrameTask _WaitForDone(engine::FrameTask routine);
};

}  // namespace QXGAME::QXBoard
