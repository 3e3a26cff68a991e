/*
 * Builds each entry as a single string and hands it to the engine's log at the matching level. The
 * three public methods differ only in their tag and level; Entry does the joining.
 */
#include "core/tools/QXGameLog.h"

#include <string>

#include "platform/base/Log.h"

namespace QXGAME {
namespace {

// Each tag ends in a space, which parts it from the message.
constexpr std::string_view InfoPrefix = "<b><color=cyan>[日志.Info]</color></b> ";
constexpr std::string_view WarningPrefix = "<b><color=yellow>[日志.Warning]</color></b> ";
constexpr std::string_view ErrorPrefix = "<b><color=red>[日志.Error]</color></b> ";

// With the message "ready" and a context named "Board", the tag is followed by "ready (Board)".
std::string Entry(std::string_view prefix, std::string_view message, QXGameLog::Context context) {
    return std::string(prefix).append(message).append(context ? " (" + context->Name() + ")" : "");
}

}  // namespace

void QXGameLog::Log(std::string_view message, Context context) {
    engine::LogInfo(Entry(InfoPrefix, message, context));
}

void QXGameLog::LogWarning(std::string_view message, Context context) {
    engine::LogWarning(Entry(WarningPrefix, message, context));
}

void QXGameLog::LogError(std::string_view message, Context context) {
    engine::LogError(Entry(ErrorPrefix, message, context));
}

}  // namespace QXGAME
