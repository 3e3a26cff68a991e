#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

/// The latest entries that any thread has logged since this was made, without their rich-text tags.
class LogHistory {
public:
    static constexpr std::size_t kMaxEntries = 1000;
    static constexpr std::size_t kMaxEntryBytes = 4096;

    struct Entry {
        engine::LogLevel level;
        std::string text;
    };

    LogHistory();

    /// Oldest first.
    std::vector<Entry> Entries() const;
    void Clear();

private:
    void Add(engine::LogLevel level, std::string_view text);

    mutable std::mutex mutex_;
    std::deque<Entry> entries_;

    /// Last, so that it is the first to go.
    engine::LogListener listener_;
};
