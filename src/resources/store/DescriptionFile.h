#pragma once

#include <string>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/files/FileToolsJson.h"
#include "platform/base/Strings.h"

// The header is heavy: keep it to source files.

namespace QXGAME::QXBoard {

/// Reads one of the store's enciphered JSON files, with the contract of ResourceManifest::Load.
template <class Record>
bool ReadDescriptionFile(Record& data, const std::string& fileName) {
    const std::string text = FileTools::ReadAllText(fileName);
    return !engine::Trim(text).empty() &&
           FileTools::ReadJson(data, AESEncryptTool::Decrypt(text, QXGameConst::AESSECRET));
}

}  // namespace QXGAME::QXBoard
