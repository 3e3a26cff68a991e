#pragma once

#include <string>
#include <string_view>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/files/FileToolsJson.h"
#include "platform/base/Strings.h"

// The header is heavy: keep it to source files.

namespace QXGAME::QXBoard {

/// Reads the text of one of the store's enciphered JSON files: false when it is empty or cannot be read.
template <class Record>
bool ParseDescription(Record& data, std::string_view text) {
    return !engine::Trim(text).empty() &&
           FileTools::ReadJson(data, AESEncryptTool::Decrypt(text, QXGameConst::AESSECRET));
}

/// Reads one of the store's enciphered JSON files, with the contract of ResourceManifest::Load.
template <class Record>
bool ReadDescriptionFile(Record& data, const std::string& fileName) {
    return ParseDescription(data, FileTools::ReadAllText(fileName));
}

}  // namespace QXGAME::QXBoard
