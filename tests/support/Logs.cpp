/*
 * Keeps the engine's log entries in one process-wide recording, from which tests take those they
 * expect. Whatever warning or error is left at the end becomes a failure.
 */
#include "support/Logs.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/NeverDestroyed.h"

namespace test {
namespace {

struct Entry {
    engine::LogLevel level;
    std::string text;
};

// The listener may be called from any thread that logs, hence the mutex. It is declared last
// because its callback uses the members above, which must exist first.
struct Recording {
    std::mutex mutex;
    std::vector<Entry> entries;
    engine::LogListener listener{[this](engine::LogLevel level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        entries.push_back({level, std::string(text)});
    }};
};

}  // namespace

void StartRecordingLog() {
    engine::NeverDestroyed<Recording>();
}

int TakeLogs(engine::LogLevel level, std::string_view text) {
    auto& recording = engine::NeverDestroyed<Recording>();
    const std::scoped_lock lock(recording.mutex);
    return static_cast<int>(std::erase_if(recording.entries, [&](const Entry& entry) {
        return entry.level == level && entry.text.find(text) != std::string::npos;
    }));
}

void FailOnUntakenLogs() {
    auto& recording = engine::NeverDestroyed<Recording>();
    const std::scoped_lock lock(recording.mutex);
    // Empties the recording as it reads, so an entry is reported once.
    for (const Entry& entry : std::exchange(recording.entries, {})) {
        if (entry.level != engine::LogLevel::Info)
            ADD_FAILURE() << "Unexpected in the log: " << entry.text;
    }
}

}  // namespace test
