#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {

/// A pool without a limit, first in, first out.
template <class T>
class GQueue {
public:
    /// The element that has waited longest, or a new one.
    std::shared_ptr<T> Dequeue() {
        if (Elements().empty())
            return std::make_shared<T>();
        std::shared_ptr<T> first = std::move(Queue->front());
        Queue->pop_front();
        return first;
    }

    void Enqueue(std::shared_ptr<T> target) { Elements().push_back(std::move(target)); }

    /// From then on, using the pool throws StateError.
    void Destroy() { Queue.reset(); }

    std::optional<std::deque<std::shared_ptr<T>>> Queue{std::in_place};

private:
    std::deque<std::shared_ptr<T>>& Elements() {
        if (!Queue)
            throw engine::StateError("the pool is destroyed");
        return *Queue;
    }
};

}  // namespace QXGAME::QXBoard
