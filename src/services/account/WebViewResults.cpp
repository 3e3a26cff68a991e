/*
 * Carries web view results from the SDK's thread to the main thread: the SDK's listener queues
 * them under a lock, and a system in the frame loop raises them later.
 */
#include "services/account/WebViewResults.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/FrameLoop.h"
#include "platform/sdk/Provider.h"
#include "platform/sdk/WebView.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

class Mailbox {
public:
    // Both lambdas keep `this` and are not taken back, so the mailbox must live as long as the
    // process.
    Mailbox() {
        sdk::Installed().webView->onResult.Add([this](const sdk::WebViewResult& result) {
            const std::scoped_lock lock(mutex_);
            results_.push_back(result);
        });
        FrameLoop::AddSystem(FrameLoop::Phase::Events, [this] {
            // Errors are caught per result, so a failing one does not cost the rest. The lock is
            // already released, so listeners may cause new results.
            for (const sdk::WebViewResult& result : TakeAll())
                RunLoggingErrors([&] { event.Raise(result); });
        });
    }

    WebViewResults::Event event;

private:
    std::vector<sdk::WebViewResult> TakeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(results_, {});
    }

    std::mutex mutex_;
    std::vector<sdk::WebViewResult> results_;
};

}  // namespace

WebViewResults::Event& WebViewResults::OnMainThread() {
    return NeverDestroyed<Mailbox>().event;
}

}  // namespace QXGAME::QXBoard
