#pragma once

#include "platform/base/Event.h"
#include "platform/sdk/AccountResults.h"

namespace QXGAME::QXBoard {

/// The SDK's web view may answer on any thread, which neither labels nor scripts can bear.
class WebViewResults {
public:
    using Event = engine::Event<const engine::sdk::WebViewResult&>;
    using Listener = Event::Listener;

    /// Raised with each result from the first call on, in the Events phase of a frame. Main thread only.
    static Event& OnMainThread();
};

}  // namespace QXGAME::QXBoard
