#pragma once

#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Log.h"

namespace engine::sdk {

/// Results that are known at once, but must not arrive inside the call that asked for them.
class PendingResults {
public:
    void Post(Action raise) { pending_.push_back(std::move(raise)); }

    /// In the order of posting. What a listener posts waits for the next call.
    void Deliver() {
        for (const Action& raise : std::exchange(pending_, {}))
            RunLoggingErrors(raise);
    }

private:
    std::vector<Action> pending_;
};

}  // namespace engine::sdk
