#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QXGAME::QXBoard {

/// Files in the ".lzma" layout (5 bytes of properties, 8 of length, the stream), named ".7z" although they
/// are no archives. Any thread.
///
/// Both directions stream, in memory that does not depend on the file's length, and replace the output only
/// when they succeed. A failure is logged and gives false; a missing input gives false without a log entry.
class CompressTools {
public:
    static constexpr std::string_view EXTENSION = ".7z";

    /// Whether the extension occurs anywhere in the name.
    static bool IsCompressFile(std::string_view fileName);
    static std::string GetCompressFileName(std::string_view fileName);

    /// Removes every occurrence of the extension.
    static std::string GetDefaultFileName(std::string_view compressFileName);

    static bool CompressFile(const std::string& inFile, const std::optional<std::string>& outFile = {});
    static bool DecompressFile(const std::string& inFile, const std::optional<std::string>& outFile = {});

private:
    static bool CompressFileLZMA(const std::string& inFile, const std::string& outFile);
    static bool DecompressFileLZMA(const std::string& inFile, const std::string& outFile);
};

}  // namespace QXGAME::QXBoard
