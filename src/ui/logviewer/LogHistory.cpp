/*
 * Collects what is logged into a bounded queue. The listener calls Add on whichever thread logs,
 * while Entries and Clear may run on another, so all three take the same mutex.
 */
#include "ui/logviewer/LogHistory.h"

#include "platform/base/Utf8.h"
#include "platform/toolkit/text/RichText.h"

using engine::LogLevel;

namespace {

/// What a text with rich-text tags shows, as the tags cannot be obeyed here.
std::string WithoutTags(std::string_view text) {
    std::u32string shown;
    for (const engine::StyledCharacter& character : engine::ParseRichText(text, {}))
        shown += character.code;
    return engine::ToUtf8(shown);
}

}  // namespace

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
    // Cut and stripped before the lock is taken, so that parsing holds up no other thread. The
    // limit counts raw bytes, tags included.
    Entry entry{level, WithoutTags(text.substr(0, kMaxEntryBytes))};
    const std::scoped_lock lock(mutex_);
    if (entries_.size() == kMaxEntries)
        entries_.pop_front();
    entries_.push_back(std::move(entry));
}
