#include "core/files/CompressTools.h"

#include <array>
#include <cstring>
#include <limits>
#include <span>

#include <fmt/core.h>
#include <lzma.h>

#include "core/tools/ByteTools.h"
#include "platform/base/FileStreams.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace QXGAME::QXBoard {
namespace {

constexpr int kPropertiesSize = 5;
constexpr int kHeaderSize = kPropertiesSize + sizeof(std::uint64_t);
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::uint32_t kDictionarySize = 4 << 20;

/// The length that a header gives a stream that ends with an end marker instead.
constexpr std::uint64_t kUnknownLength = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

/// A header may ask for a dictionary of up to 4 GiB. This admits one of 256 MiB, four times the largest
/// preset.
constexpr std::uint64_t kDecoderMemoryLimit = 257 << 20;

std::string_view Cause(lzma_ret result) {
    switch (result) {
        case LZMA_BUF_ERROR:
            return "the stream ends early";
        case LZMA_DATA_ERROR:
            return "the stream is damaged";
        case LZMA_FORMAT_ERROR:
        case LZMA_OPTIONS_ERROR:
            return "the properties are invalid";
        case LZMA_MEM_ERROR:
        case LZMA_MEMLIMIT_ERROR:
            return "the dictionary needs too much memory";
        default:
            return "the coder failed";
    }
}

/// One pass from a file to a file.
class Coder {
public:
    explicit Coder(const std::string& inFile) : name_(inFile), input_(inFile) {}
    ~Coder() { lzma_end(&stream_); }

    void Compress(const std::string& outFile) {
        engine::AtomicFileWriter output(outFile);
        // The library's own ".lzma" encoder stores no length, so the header is written here.
        lzma_options_lzma options{};
        lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
        options.dict_size = kDictionarySize;
        const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

        std::array<std::uint8_t, kHeaderSize> header{};
        Check(lzma_properties_encode(filters, header.data()));
        ByteTools::WriteTo(header, kPropertiesSize, input_.Size());
        output.Write(header);

        Check(lzma_raw_encoder(&stream_, filters));
        Pump(output, kUnbounded);
        if (stream_.total_in != input_.Size())
            throw engine::IoError(name_ + " changed while it was being compressed");
        output.Commit();
    }

    /// False once the output would pass `maxSize`, with `outFile` as it was.
    bool Decompress(const std::string& outFile, std::uint64_t maxSize) {
        Check(lzma_alone_decoder(&stream_, kDecoderMemoryLimit));
        // The decoder reads the header itself; its length is looked at first, so that a stream that says it
        // is too long is refused before anything is written. A shorter file is left to the decoder.
        stream_.next_in = in_.data();
        stream_.avail_in = input_.Read(std::span(in_).first(kHeaderSize)).size();
        if (stream_.avail_in == kHeaderSize) {
            std::uint64_t length = 0;  // Little-endian, as ByteTools requires of the machine.
            std::memcpy(&length, in_.data() + kPropertiesSize, sizeof(length));
            if (length != kUnknownLength && length > maxSize)
                return false;
        }
        engine::AtomicFileWriter output(outFile);
        if (!Pump(output, maxSize))
            return false;
        output.Commit();
        return true;
    }

private:
    void Check(lzma_ret result) const {
        if (result != LZMA_OK && result != LZMA_STREAM_END)
            throw engine::FormatError(fmt::format("LZMA error in {}: {}", name_, Cause(result)));
    }

    /// Codes to the stream's end. False as soon as the output passes `maxSize`; the piece that passes it is
    /// not written. The coder is never given room for more than one byte beyond the bound.
    bool Pump(engine::AtomicFileWriter& output, std::uint64_t maxSize) {
        lzma_action action = LZMA_RUN;
        for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
            if (stream_.avail_in == 0 && action == LZMA_RUN) {
                stream_.next_in = in_.data();
                stream_.avail_in = input_.Read(in_).size();
                if (stream_.avail_in == 0)
                    action = LZMA_FINISH;
            }
            const std::uint64_t room = maxSize - stream_.total_out;
            stream_.next_out = out_.data();
            stream_.avail_out = room < out_.size() ? room + 1 : out_.size();
            result = lzma_code(&stream_, action);
            Check(result);
            if (stream_.total_out > maxSize)
                return false;
            output.Write({out_.data(), stream_.next_out});
        }
        return true;
    }

    std::string name_;
    engine::FileReader input_;
    lzma_stream stream_{};
    engine::Bytes in_ = engine::Bytes(kBufferSize);
    engine::Bytes out_ = engine::Bytes(kBufferSize);
};

}  // namespace

bool CompressTools::IsCompressFile(std::string_view fileName) {
    return fileName.find(EXTENSION) != fileName.npos;
}

std::string CompressTools::GetCompressFileName(std::string_view fileName) {
    return std::string(fileName).append(EXTENSION);
}

std::string CompressTools::GetDefaultFileName(std::string_view compressFileName) {
    return engine::ReplaceAll(compressFileName, EXTENSION, "");
}

bool CompressTools::CompressFile(const std::string& inFile, const std::optional<std::string>& outFile) {
    return CompressFileLZMA(inFile, outFile.value_or(GetCompressFileName(inFile)));
}

bool CompressTools::DecompressFile(const std::string& inFile, const std::optional<std::string>& outFile) {
    return DecompressFileLZMA(inFile, outFile.value_or(GetDefaultFileName(inFile)), kUnbounded) ==
           DecompressResult::SUCCEED;
}

CompressTools::DecompressResult CompressTools::DecompressFileWithin(const std::string& inFile,
                                                                    const std::string& outFile,
                                                                    std::uint64_t maxSize) {
    return DecompressFileLZMA(inFile, outFile, maxSize);
}

bool CompressTools::CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    return engine::FileExists(inFile) && engine::RunLoggingErrors([&] { Coder(inFile).Compress(outFile); });
}

CompressTools::DecompressResult CompressTools::DecompressFileLZMA(const std::string& inFile,
                                                                  const std::string& outFile,
                                                                  std::uint64_t maxSize) {
    bool fits = true;
    if (!engine::FileExists(inFile) ||
        !engine::RunLoggingErrors([&] { fits = Coder(inFile).Decompress(outFile, maxSize); }))
        return DecompressResult::FAILED;
    return fits ? DecompressResult::SUCCEED : DecompressResult::TOO_LARGE;
}

}  // namespace QXGAME::QXBoard
