#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"

namespace QXGAME::QXBoard {

/// Listeners that were added to the events of SDK modules, to be taken back together.
class Subscriptions {
public:
    /// Keeps the module alive until Cancel.
    template <class Module, class Event>
    void Add(std::shared_ptr<Module> module, Event Module::*event, typename Event::Listener listener) {
        (*module.*event).Add(listener);
        removals_.push_back([module, event, listener] { (*module.*event).Remove(listener); });
    }

    void Cancel() {
        for (const engine::Action& remove : std::exchange(removals_, {}))
            remove();
    }

private:
    std::vector<engine::Action> removals_;
};

}  // namespace QXGAME::QXBoard
