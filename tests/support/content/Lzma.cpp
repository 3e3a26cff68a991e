/*
 * Compresses zeros with liblzma through fixed buffers, then overwrites the length in the finished
 * header, so that it can differ from what the stream holds.
 */
#include "support/content/Lzma.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <lzma.h>

namespace test {

std::string LzmaOfZeros(std::uint64_t count, std::uint64_t length) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);

    const std::vector<std::uint8_t> zeros(1 << 20);
    std::string file;
    std::vector<std::uint8_t> out(1 << 16);
    for (lzma_ret result = LZMA_OK; result == LZMA_OK;) {
        // Refills only once the encoder has used up its input. 1,500,000 zeros go in as 1,048,576
        // and then 451,424, and the second piece brings `count` to 0, which asks the encoder to
        // finish. The loop then runs on until the end of the stream.
        if (stream.avail_in == 0 && count > 0) {
            stream.next_in = zeros.data();
            stream.avail_in = std::min<std::uint64_t>(count, zeros.size());
            count -= stream.avail_in;
        }
        stream.next_out = out.data();
        stream.avail_out = out.size();
        result = lzma_code(&stream, count == 0 ? LZMA_FINISH : LZMA_RUN);
        EXPECT_TRUE(result == LZMA_OK || result == LZMA_STREAM_END) << result;
        file.append(reinterpret_cast<const char*>(out.data()), stream.next_out - out.data());
    }
    lzma_end(&stream);
    // After the 5 bytes of properties, least significant byte first.
    for (int i = 0; i < 8; ++i)
        file.at(5 + i) = static_cast<char>(length >> (8 * i));
    return file;
}

}  // namespace test
