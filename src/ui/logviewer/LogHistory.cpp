#include "ui/logviewer/LogHistory.h"

using engine::LogLevel;

LogHistory::LogHistory() : listener_([this](LogLevel level, std::string_view text) { Add(level, text); }) {}

std::vector<LogHistory::Entry> LogHistory::Entries() const {
    const std::scoped_lock lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

void LogHistory::Clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
}

void LogHistory::Add(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    if (entries_.size() == kMaxEntries)
        entries_.pop_front();
    entries_.push_back({level, std::string(text.substr(0, kMaxEntryBytes))});
}
