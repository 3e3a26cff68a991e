#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/base/Callback.h"

namespace engine {

/// A list of listeners, for one thread. A raise goes to the listeners of that moment, in the order they were
/// added; they may change the list or drop its owner.
template <class... Arguments>
class Event {
public:
    using Listener = Callback<void(Arguments...)>;

    /// An empty listener is ignored. One that is added twice is called twice.
    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& old) { return old.IsExpired(); });
        if (listener)
            listeners_.push_back(std::move(listener));
    }

    /// Takes back the latest addition of an equal listener.
    void Remove(const Listener& listener) {
        const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (found != listeners_.rend())
            listeners_.erase(std::next(found).base());
    }

    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    void Raise(Arguments... arguments) const {
        // The usual case needs no snapshot: a running callback keeps itself alive.
        if (listeners_.size() == 1)
            return listeners_.front()(arguments...);
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot)
            listener(arguments...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
