#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes "[info] text" (or "[warning]", "[error]") to standard error and tells the listeners. Any thread.
void Log(LogLevel level, std::string_view text);

inline void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}

inline void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}

inline void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

/// Hears every log entry for as long as it lives. The function runs on the thread that logs, one entry at a
/// time, and must not log itself.
class LogListener {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Function function);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Function function_;
};

/// Runs an action whose failure must not reach the caller: an error is logged, and the result is false.
template <class Action>
bool RunLoggingErrors(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LogError(error.what());
        return false;
    }
}

}  // namespace engine
