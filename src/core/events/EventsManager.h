#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace QXGAME {

struct ResultArgs {
    const std::int32_t MethodId;
    const std::string ResultJson;
};

/// Carries results from native code on any thread to handlers on the main thread, one per frame and in the
/// order of arrival. A result without a handler, or whose handler fails, is dropped in silence.
class EventsManager final : public engine::Component {
public:
    using JsonEventHandler = std::string (*)(std::int32_t methodId, std::string jsonstr);
    using ResultDelegate = engine::Callback<void(const std::string& json)>;

    /// Nothing is delivered until this has made the component.
    static engine::Ref<EventsManager> Instance();

    /// The entry for native code. Any thread; it waits while a handler runs. Returns "".
    static std::string OnResult(std::int32_t methodId, std::string ret);

    /// The first handler of an id stays.
    static void MakeEvent(std::int32_t ResultID, ResultDelegate ResultFunc);

    /// Calls the result's handler. Throws RangeError if there is none.
    static void ExcuteDelegate(const ResultArgs& ret);

    void Init() {}

private:
    void Update() override;

    static inline engine::Ref<EventsManager> instance;
};

}  // namespace QXGAME
