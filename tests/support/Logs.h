#pragma once

#include <string_view>

#include "platform/base/Log.h"

// The log of the running test. A warning or an error that the test does not take fails it.

namespace test {

/// Takes the entries of that level that contain the text out of the log, and returns how many they were.
int TakeLogs(engine::LogLevel level, std::string_view text);

inline int TakeInfos(std::string_view text) {
    return TakeLogs(engine::LogLevel::Info, text);
}

inline int TakeWarnings(std::string_view text) {
    return TakeLogs(engine::LogLevel::Warning, text);
}

inline int TakeErrors(std::string_view text) {
    return TakeLogs(engine::LogLevel::Error, text);
}

void StartRecordingLog();
void FailOnUntakenLogs();

}  // namespace test
