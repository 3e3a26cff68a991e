#pragma once

#include <algorithm>
#include <vector>

#include "core/records/BaseResult.h"
#include "platform/base/Callback.h"
#include "platform/base/Log.h"

namespace QXGAME {

using OnResultHandler = engine::Callback<void(const BaseResult& ret)>;

/// A list of listeners for each T. Main thread only.
template <class T>
class BaseResultHandler {
public:
    /// A listener is held once, however often it is added.
    static void AddResultListener(OnResultHandler callback) {
        if (std::ranges::count(Events, callback) == 0)
            Events.push_back(std::move(callback));
    }

    static void RemoveResultListener(OnResultHandler callback) { std::erase(Events, callback); }

    /// Calls the listeners in order, those added meanwhile included. One that fails is logged.
    static void OnResult(const BaseResult& ret) {
        for (std::size_t i = 0; i < Events.size();) {
            const OnResultHandler listener = Events[i];
            engine::RunLoggingErrors([&] { listener(ret); });
            // When listeners were removed meanwhile, the next one has moved up.
            if (i < Events.size() && Events[i] == listener)
                ++i;
        }
    }

private:
    static inline std::vector<OnResultHandler> Events;
};

}  // namespace QXGAME
