#pragma once

#include <cstdint>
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

    enum class DecompressResult { SUCCEED, FAILED, TOO_LARGE };

    /// DecompressFile for an output that may hold at most `maxSize` bytes. The file's own length can only
    /// narrow that: decoding ends where it says, and one that says more than `maxSize` is TOO_LARGE before
    /// anything is decoded. Otherwise decoding stops as soon as the output would pass `maxSize`, having
    /// written no byte beyond it. TOO_LARGE leaves the output as it was and is not logged, so that the caller
    /// can say whose bound it was.
    static DecompressResult DecompressFileWithin(const std::string& inFile, const std::string& outFile,
                                                 std::uint64_t maxSize);

private:
    static bool CompressFileLZMA(const std::string& inFile, const std::string& outFile);
    static DecompressResult DecompressFileLZMA(const std::string& inFile, const std::string& outFile,
                                               std::uint64_t maxSize);
};

}  // namespace QXGAME::QXBoard
