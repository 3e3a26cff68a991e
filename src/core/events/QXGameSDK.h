#pragma once

#include <string_view>

namespace QXGAME {

/// Marks a start-up function for QXGameSDK::InitModules. Define one at namespace scope, beside the function.
struct QXInitAttribute {
    explicit QXInitAttribute(void (*method)());
};

/// The life cycle of the native adapter. Main thread only.
class QXGameSDK {
public:
    static constexpr std::string_view LibName = "QXGameAdapter";

    QXGameSDK() = delete;

    static void Init() { _initialized = true; }
    static bool IsInitialized() { return _initialized; }

    /// Calls every function that a QXInitAttribute marks.
    static void InitModules();

    static void ApplicationQuit() {}

private:
    static inline bool _initialized = false;
};

class QXGameAPI {
public:
    static void InitSDK() { QXGameSDK::Init(); }
};

}  // namespace QXGAME
