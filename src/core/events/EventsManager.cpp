/*
 * Queues results under a lock and hands them to handlers looked up by method id. OnResult only
 * appends; Update takes one result from the front and passes it to ExcuteDelegate. The queue and
 * the handlers live in one shared object rather than in the component, so both can be filled
 * before Instance is first called.
 */
#include "core/events/EventsManager.h"

#include <mutex>
#include <queue>
#include <unordered_map>

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/World.h"

namespace QXGAME {
namespace {

struct Results {
    std::recursive_mutex QueueLock;  ///< A handler may itself report a result.
    std::queue<ResultArgs> ResultQueue;
    std::unordered_map<std::int32_t, EventsManager::ResultDelegate> ResultEvents;
};

Results& Shared() {
    return engine::NeverDestroyed<Results>();
}

}  // namespace

engine::Ref<EventsManager> EventsManager::Instance() {
    if (!instance) {
        const auto object = engine::World::Create("EventsManager");
        engine::World::KeepAcrossScenes(*object);
        instance = object->AddComponent<EventsManager>();
    }
    return instance;
}

std::string EventsManager::OnResult(std::int32_t methodId, std::string ret) {
    const std::scoped_lock lock(Shared().QueueLock);
    Shared().ResultQueue.push({methodId, std::move(ret)});
    return "";
}

void EventsManager::MakeEvent(std::int32_t ResultID, ResultDelegate ResultFunc) {
    // ResultEvents is not locked here, so this belongs on the thread that runs Update.
    Shared().ResultEvents.try_emplace(ResultID, std::move(ResultFunc));
}

void EventsManager::ExcuteDelegate(const ResultArgs& ret) {
    const auto handler = Shared().ResultEvents.find(ret.MethodId);
    if (handler == Shared().ResultEvents.end())
        throw engine::RangeError("no handler for the method " + std::to_string(ret.MethodId));
    handler->second(ret.ResultJson);
}

void EventsManager::Update() {
    Results& results = Shared();
    const std::scoped_lock lock(results.QueueLock);
    if (results.ResultQueue.empty())
        return;
    // Copied and popped before the call, so that a result whose handler throws is not delivered
    // again on the next frame.
    const ResultArgs result = results.ResultQueue.front();
    results.ResultQueue.pop();
    try {
        ExcuteDelegate(result);
    } catch (const std::exception&) {
        // Native code also reports results that nobody has asked for.
    }
}

}  // namespace QXGAME
