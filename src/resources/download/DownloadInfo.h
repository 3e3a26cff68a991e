#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/FileStreams.h"
#include "platform/web/HttpStream.h"

namespace QXGAME::QXBoard {

/// The record of one transfer, and the owner of its partial file: the target's path followed by ".dl". That
/// holds the bytes received so far and, between transfers, a trailer: the server's modification time in local
/// time, as 32 decimal digits that count steps of 100 ns from the year 1.
///
/// Its downloader's lock guards it. A failure of the file is an IoError.
class DownloadInfo {
public:
    enum class Status : std::int32_t { Download, Cancel, Completed, Failed };

    static constexpr std::size_t BUFFER_SIZE = 1024;
    static constexpr std::int64_t FILE_LAST_MODIFIED_SIZE = 32;
    static constexpr char TEMP_EXTENSION_NAME[] = ".dl";

    const std::string FullName;
    std::int64_t LastDownloadSize = 0;  ///< The bytes kept from an earlier transfer.
    std::array<std::uint8_t, BUFFER_SIZE> Buffer{};
    std::optional<std::time_t> LastModified;  ///< Of the kept bytes.
    Status CurSatatus = Status::Download;

    DownloadInfo(std::string fileName, bool isOpen);

    std::string TempFullName() const { return FullName + TEMP_EXTENSION_NAME; }

    /// With `isOpen`, keeps the bytes of a partial file that has a trailer. A failure is logged, and is
    /// thrown only when a response is accepted.
    void OpenFile(bool isOpen);

    /// Accepts a response whose body is to follow the kept bytes or, without `continues`, to replace them.
    void SetWebResponse(const engine::HttpResponse& response, bool continues);
    const std::optional<engine::HttpResponse>& WebResponse() const { return webResponse; }

    /// Appends and flushes. The first write cuts off what is not data: a trailer, or the bytes that the
    /// response replaces.
    void Write(engine::ByteView bytes);

    /// The length of the data in the partial file.
    std::int64_t Size() const { return size_; }

    /// The partial file, cut to its data, so that it reads as the file that it is to become.
    std::string DataFile();

    /// Deletes the partial file, whose bytes are not worth continuing. Close then does nothing.
    void Discard() { CloseFile(); }

    /// Completed: the partial file replaces the target, or stays open if that fails. Otherwise it gets its
    /// trailer when it is cancelled or a response was accepted, and is deleted when not.
    void Close();

private:
    bool ReadLastModified(std::optional<std::time_t>& lastModified);
    bool WriteLastModified(std::optional<std::time_t> lastModified);
    void CloseFile();
    void CloseFile(std::optional<std::time_t> lastModified);
    void Truncate(std::int64_t size);

    std::unique_ptr<std::FILE, engine::FileCloser> FS;  // Used through its descriptor: nothing is buffered.
    std::optional<engine::HttpResponse> webResponse;
    std::int64_t size_ = 0;      // Of the data.
    std::int64_t fileSize_ = 0;  // Of the file, which may still end with what the data replaces.
};

}  // namespace QXGAME::QXBoard
