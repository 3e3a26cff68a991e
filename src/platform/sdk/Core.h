#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Callback.h"

namespace engine::sdk {

enum class LogPriority { Debug, Info, Warning, Event, Error, None };

/// What the provider issued for this application.
struct AppIdentity {
    std::int64_t gameId = 0;
    std::string appKey;  ///< A secret: never log it.
};

/// The SDK's own machinery, which starts before any of its modules. Starting it again is allowed.
class Core {
public:
    virtual ~Core() = default;

    virtual void Initialize() = 0;

    /// How much the SDK writes to a log of its own, on the scale of LogPriority.
    virtual void SetLogLevel(int level) = 0;
};

/// The application's link to the provider.
class Service {
public:
    using LogHandler = Callback<void(LogPriority, const std::string&)>;

    virtual ~Service() = default;

    virtual void Initialize(const AppIdentity& identity) = 0;

    /// The handler gets the service's messages of that priority and above.
    virtual void SetLogger(LogPriority priority, LogHandler handler) = 0;
};

}  // namespace engine::sdk
