#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "platform/base/NeverDestroyed.h"

namespace engine {
namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<const LogListener::Function*> functions;
};

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            break;
    }
    return "error";
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("[{}] {}\n", NameOf(level), text);
    auto& listeners = NeverDestroyed<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    for (const auto* function : listeners.functions)
        (*function)(level, text);
}

LogListener::LogListener(Function function) : function_(std::move(function)) {
    auto& listeners = NeverDestroyed<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    listeners.functions.push_back(&function_);
}

LogListener::~LogListener() {
    auto& listeners = NeverDestroyed<Listeners>();
    const std::scoped_lock lock(listeners.mutex);
    std::erase(listeners.functions, &function_);
}

}  // namespace engine
