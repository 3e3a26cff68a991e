#pragma once

#include <string_view>

#include "platform/base/Ref.h"

namespace QXGAME {

/// The scripts' log, with a coloured tag in front of each entry. A `context` that is alive is named after the
/// message.
class QXGameLog {
public:
    using Context = engine::Ref<engine::Object>;

    QXGameLog() = delete;

    static void Log(std::string_view message, Context context = {});
    static void LogWarning(std::string_view message, Context context = {});
    static void LogError(std::string_view message, Context context = {});
};

}  // namespace QXGAME
