#pragma once

#include <memory>
#include <mutex>

#include "platform/base/Event.h"

namespace engine {

/// An Event that any thread may change or raise. A change is made to a copy, which replaces the list unless
/// another change came first, so no listener is called, compared or destroyed under the lock. A raise that
/// has begun on another thread may still reach a listener that was just removed.
template <class... Arguments>
class ConcurrentEvent {
    using List = Event<Arguments...>;

public:
    using Listener = typename List::Listener;

    void Add(Listener listener) {
        Change([&](List& list) { list.Add(listener); });
    }

    void Remove(const Listener& listener) {
        Change([&](List& list) { list.Remove(listener); });
    }

    void Clear() {
        Change([](List& list) { list.Clear(); });
    }

    void Raise(Arguments... arguments) const { Current()->Raise(arguments...); }

private:
    std::shared_ptr<const List> Current() const {
        const std::scoped_lock lock(mutex_);
        return list_;
    }

    template <class Edit>
    void Change(Edit edit) {
        while (true) {
            const std::shared_ptr<const List> seen = Current();
            const auto changed = std::make_shared<List>(*seen);
            edit(*changed);
            const std::scoped_lock lock(mutex_);
            if (list_ == seen) {
                list_ = changed;
                return;
            }
        }
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
};

}  // namespace engine
