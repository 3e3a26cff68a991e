#include "resources/download/DownloadInfo.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace QXGAME::QXBoard {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kLastSecond = 315'537'897'599;  // Of the year 9999.

/// 0 stands for no time.
std::int64_t ToLocalTicks(std::optional<std::time_t> time) {
    std::tm local{};
    if (!time || !localtime_r(&*time, &local))
        return 0;
    const std::int64_t seconds = *time + local.tm_gmtoff + kSecondsBefore1970;
    return seconds <= kLastSecond ? seconds * kTicksPerSecond : 0;
}

std::optional<std::time_t> FromLocalTicks(std::int64_t ticks) {
    const std::time_t seconds = ticks / kTicksPerSecond - kSecondsBefore1970;
    std::tm local{};
    if (ticks == 0 || !gmtime_r(&seconds, &local))
        return std::nullopt;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace

DownloadInfo::DownloadInfo(std::string fileName, bool isOpen) : FullName(std::move(fileName)) {
    OpenFile(isOpen);
}

void DownloadInfo::OpenFile(bool isOpen) {
    try {
        engine::CheckPath(FullName);
        fs::create_directories(fs::path(FullName).parent_path());
        FS.reset(std::fopen(TempFullName().c_str(), "a+be"));
        if (!FS)
            engine::ThrowFileError("write", TempFullName(), errno);
        fileSize_ = lseek(fileno(FS.get()), 0, SEEK_END);
        LastModified.reset();
        // A trailer stays until data overwrites it, so that a process that ends while it waits for the server
        // leaves the bytes fit for the next one.
        if (isOpen && ReadLastModified(LastModified)) {
            LastDownloadSize = fileSize_ - FILE_LAST_MODIFIED_SIZE;
            size_ = LastDownloadSize;
        } else {
            LastDownloadSize = 0;
            Truncate(0);
        }
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("QXGameBoard error : [OpenFile is failed] {0} {1}", error.what(), ""));
        FS.reset();
    }
}

void DownloadInfo::SetWebResponse(const engine::HttpResponse& response, bool continues) {
    if (!FS)
        throw engine::IoError(TempFullName() + " could not be opened");
    if (!continues) {
        size_ = 0;
        LastDownloadSize = 0;
    }
    webResponse = response;
}

void DownloadInfo::Write(engine::ByteView bytes) {
    Truncate(size_);
    while (!bytes.empty()) {
        const ssize_t count = write(fileno(FS.get()), bytes.data(), bytes.size());
        if (count < 0)
            engine::ThrowFileError("write", TempFullName(), errno);
        size_ += count;
        fileSize_ = size_;
        bytes = bytes.subspan(count);
    }
}

std::string DownloadInfo::DataFile() {
    Truncate(size_);
    return TempFullName();
}

void DownloadInfo::Truncate(std::int64_t size) {
    if (size != fileSize_ && ftruncate(fileno(FS.get()), size) != 0)
        engine::ThrowFileError("write", TempFullName(), errno);
    size_ = size;
    fileSize_ = size;
}

bool DownloadInfo::ReadLastModified(std::optional<std::time_t>& lastModified) {
    if (fileSize_ <= FILE_LAST_MODIFIED_SIZE)
        return false;
    std::array<char, FILE_LAST_MODIFIED_SIZE> digits{};
    const ssize_t count =
        pread(fileno(FS.get()), digits.data(), digits.size(), fileSize_ - std::ssize(digits));
    std::int64_t ticks = 0;
    if (count != std::ssize(digits) ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) ||
        std::from_chars(digits.data(), digits.data() + count, ticks).ec != std::errc() ||
        ticks / kTicksPerSecond > kLastSecond) {
        engine::LogWarning(fmt::format("QXGameBoard error : [ReadLastModified {0} is failed] {1} {2}",
                                       FullName, "The partial file does not end with a time", ""));
        return false;
    }
    lastModified = FromLocalTicks(ticks);
    return true;
}

bool DownloadInfo::WriteLastModified(std::optional<std::time_t> lastModified) {
    try {
        Write(engine::AsBytes(fmt::format("{:0{}}", ToLocalTicks(lastModified), FILE_LAST_MODIFIED_SIZE)));
        return true;
    } catch (const engine::IoError&) {
        return false;
    }
}

void DownloadInfo::Close() {
    if (!FS)
        return;
    if (webResponse)
        CloseFile(webResponse->lastModified);
    else if (CurSatatus == Status::Cancel && LastDownloadSize > 0)
        CloseFile(LastModified);
    else
        CloseFile();
}

void DownloadInfo::CloseFile() {
    FS.reset();
    unlink(TempFullName().c_str());
}

void DownloadInfo::CloseFile(std::optional<std::time_t> lastModified) {
    if (CurSatatus == Status::Completed) {
        Truncate(size_);
        if (fsync(fileno(FS.get())) != 0 || std::rename(TempFullName().c_str(), FullName.c_str()) != 0)
            engine::ThrowFileError("write", FullName, errno);
    } else if (fileSize_ != size_) {
        // No data has been written, so the file still ends with the trailer that it was opened with.
    } else if (!WriteLastModified(lastModified)) {
        // Without a trailer the bytes are of no use, and the disk is probably full.
        CloseFile();
    }
    FS.reset();
}

}  // namespace QXGAME::QXBoard
