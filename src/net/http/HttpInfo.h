#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/base/Json.h"

namespace QXGAME::QXBoard {

/// Gets 0 and the body for status 200; any other status and the error text, which may be empty; or -1 and
/// the error text when no answer arrived, or only part of a 200.
using HttpCallback = engine::Callback<void(std::int64_t code, const std::string& text)>;

/// What an HTTP job is to do.
struct HttpInfo {
    static constexpr int kDefaultTimeout = 5;

    void Make(std::string url, engine::Json param, std::string methodType, HttpCallback callback,
              int tiemout) {
        *this = {std::move(url), std::move(param), std::move(methodType), std::move(callback), tiemout};
    }

    std::string Url;
    engine::Json Param;  ///< What a POST sends: a value to serialise, or a string that is JSON text already.
    std::string MethodType;
    HttpCallback Callback;
    int Timeout = kDefaultTimeout;  ///< In seconds; 0 is none.
};

}  // namespace QXGAME::QXBoard
