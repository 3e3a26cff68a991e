#include "core/files/CompressTools.h"

#include <array>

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
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::uint32_t kDictionarySize = 4 << 20;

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
    Coder(const std::string& inFile, const std::string& outFile)
        : name_(inFile), input_(inFile), output_(outFile) {}
    ~Coder() { lzma_end(&stream_); }

    void Compress() {
        // The library's own ".lzma" encoder stores no length, so the header is written here.
        lzma_options_lzma options{};
        lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
        options.dict_size = kDictionarySize;
        const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

        std::array<std::uint8_t, kPropertiesSize + sizeof(std::uint64_t)> header{};
        Check(lzma_properties_encode(filters, header.data()));
        ByteTools::WriteTo(header, kPropertiesSize, input_.Size());
        output_.Write(header);

        Check(lzma_raw_encoder(&stream_, filters));
        Pump();
        if (stream_.total_in != input_.Size())
            throw engine::IoError(name_ + " changed while it was being compressed");
        output_.Commit();
    }

    void Decompress() {
        Check(lzma_alone_decoder(&stream_, kDecoderMemoryLimit));
        Pump();
        output_.Commit();
    }

private:
    void Check(lzma_ret result) const {
        if (result != LZMA_OK && result != LZMA_STREAM_END)
            throw engine::FormatError(fmt::format("LZMA error in {}: {}", name_, Cause(result)));
    }

    void Pump() {
        engine::Bytes in(kBufferSize);
        engine::Bytes out(kBufferSize);
        lzma_action action = LZMA_RUN;
        for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
            if (stream_.avail_in == 0 && action == LZMA_RUN) {
                stream_.next_in = in.data();
                stream_.avail_in = input_.Read(in).size();
                if (stream_.avail_in == 0)
                    action = LZMA_FINISH;
            }
            stream_.next_out = out.data();
            stream_.avail_out = out.size();
            result = lzma_code(&stream_, action);
            Check(result);
            output_.Write({out.data(), stream_.next_out});
        }
    }

    std::string name_;
    engine::FileReader input_;
    engine::AtomicFileWriter output_;
    lzma_stream stream_{};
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
    return DecompressFileLZMA(inFile, outFile.value_or(GetDefaultFileName(inFile)));
}

bool CompressTools::CompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    return engine::FileExists(inFile) && engine::RunLoggingErrors([&] { Coder(inFile, outFile).Compress(); });
}

bool CompressTools::DecompressFileLZMA(const std::string& inFile, const std::string& outFile) {
    return engine::FileExists(inFile) &&
           engine::RunLoggingErrors([&] { Coder(inFile, outFile).Decompress(); });
}

}  // namespace QXGAME::QXBoard
