#pragma once

#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "resources/store/UpdateConst.h"

namespace QXGAME::QXBoard {

/// The code's name for the log, followed by the separator and the message if there is one.
inline std::string ErrorText(UpdateConst::ErrorCode code, const char* separator, const std::string& message) {
    const std::string number = std::to_string(static_cast<std::int32_t>(code));
    const std::string name = boost::describe::enum_to_string(code, number.c_str());
    return message.empty() ? name : name + separator + message;
}

}  // namespace QXGAME::QXBoard
