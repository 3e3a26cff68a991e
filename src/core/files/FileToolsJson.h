#pragma once

#include <concepts>

#include "core/files/FileTools.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/Log.h"

// The JSON operations of FileTools, kept apart because their headers are heavy. T is anything that
// JsonRecords.h handles; the writers also take an engine::Json.

namespace QXGAME::QXBoard {

template <class T>
bool FileTools::ReadJson(T& obj, std::string_view json) {
    return !json.empty() && engine::RunLoggingErrors([&] { obj = engine::ParseRecord<T>(json); });
}

template <class T>
bool FileTools::ReadJsonFile(T& data, const std::string& fileName) {
    std::string json;
    return engine::RunLoggingErrors([&] { json = ReadAllText(fileName); }) && ReadJson(data, json);
}

template <class T>
bool FileTools::MakeJson(const T& obj, std::string& json) {
    json.clear();
    return engine::RunLoggingErrors([&] {
        if constexpr (std::same_as<T, engine::Json>)
            json = engine::WriteJson(obj);
        else
            json = engine::WriteJson(engine::ToJson(obj));
    });
}

template <class T>
bool FileTools::MakeJsonFile(const T& obj, const std::string& fileName) {
    std::string json;
    return MakeJson(obj, json) && engine::RunLoggingErrors([&] { WriteJsonText(fileName, json); });
}

}  // namespace QXGAME::QXBoard
