/*
 * Packs and unpacks LZMA files, with the xz program as an independent judge of the format. Inputs
 * and outputs live under the temporary folder, and the output is examined after failures as well
 * as successes: a failed call must leave the earlier file as it was and nothing new beside it. The
 * bound test builds streams whose headers misstate their length, and expects the limit to hold for
 * what is really unpacked.
 */
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "core/files/CompressTools.h"
#include "support/Folders.h"
#include "support/Logs.h"
#include "support/Noise.h"
#include "support/Programs.h"
#include "support/content/Lzma.h"

namespace {

using namespace test;
using QXGAME::QXBoard::CompressTools;

// Relies on CompressFile() adding .7z to the input's path when no output is named.
std::string Compress(std::string_view content) {
    EXPECT_TRUE(CompressTools::CompressFile(WriteText(TempPath("a.bin"), content)));
    return ReadText(TempPath("a.bin.7z"));
}

TEST(CompressTools, FilesGoBothWaysWithXzAndReplaceLongerOnes) {
    for (const std::string& content : {Noise(300'000), std::string(200'000, 'z'), Noise(1), std::string()}) {
        const std::string packed = Compress(content);
        const std::uint64_t length = content.size();
        // The header is one property byte, four bytes of dictionary size and then, from offset 5,
        // the length as eight little-endian bytes. Comparing with raw memory assumes a
        // little-endian host.
        EXPECT_EQ(packed.substr(5, 8), std::string_view(reinterpret_cast<const char*>(&length), 8));
        EXPECT_TRUE(Filter("xz --format=lzma -d", packed) == content);

        for (const std::string& file : {packed, Filter("xz --format=lzma", content)}) {
            // The old file is longer than the new content, so a write that did not truncate would
            // leave its tail.
            WriteText(TempPath("b.bin"), content + "an older, longer file");
            ASSERT_TRUE(CompressTools::DecompressFile(WriteText(TempPath("b.bin.7z"), file)));
            EXPECT_TRUE(ReadText(TempPath("b.bin")) == content);
        }
    }
}

TEST(CompressTools, ADamagedFileFailsAndLeavesTheEarlierOutput) {
    const std::string good = Compress(Noise(200'000));
    // Overwrites bytes in a copy without changing its size. Offset 0 is the property byte, 4 the
    // top byte of the dictionary size, 12 the top byte of the length and 13 the start of the data.
    const auto with = [&](std::size_t at, std::string_view bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const std::string output = WriteText(TempPath("out/file"), "earlier");
    for (const std::string& bad :
         {std::string(), good.substr(0, 12), good.substr(0, good.size() - 100), with(0, "\xFF"),
          with(4, "\xFF"), with(12, "\x7F"), with(12, "\x80"), with(13, "\xFF\xFF\xFF\xFF\xFF")}) {
        EXPECT_FALSE(CompressTools::DecompressFile(WriteText(TempPath("bad.7z"), bad), output));
        EXPECT_EQ(TakeErrors("bad.7z"), 1);
        EXPECT_EQ(ReadText(output), "earlier");
        // The output being the only entry shows that no half-written file stays beside it.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(TempPath("out"))), 1);
    }
}

// One row of the bound test: a stream of zeros whose real and stated lengths may disagree.
struct Bound {
    const char* name;
    std::uint64_t zeros;   ///< That the stream unpacks to.
    std::uint64_t length;  ///< That its header gives.
    // The most bytes the output may hold; reaching it exactly still succeeds.
    std::uint64_t maxSize;
    CompressTools::DecompressResult result;
};

TEST(CompressTools, AnOutputStopsAtItsBoundWhateverTheHeaderSays) {
    using enum CompressTools::DecompressResult;
    constexpr std::uint64_t kBound = 100'000;
    constexpr std::uint64_t kLarge = 16 << 20;
    // A stated length above the bound is refused even if the stream holds just 10 bytes. With no
    // stated length, the bytes that really come out decide.
    const Bound bounds[] = {
        {"its length, exactly the bound", kBound, kBound, kBound, SUCCEED},
        {"no length, exactly the bound", kBound, kNoLength, kBound, SUCCEED},
        {"its length, one past", kBound + 1, kBound + 1, kBound, TOO_LARGE},
        {"no length, one past", kBound + 1, kNoLength, kBound, TOO_LARGE},
        {"no length, far past", kLarge, kNoLength, kBound, TOO_LARGE},
        {"a length that says more", 10, kBound + 1, kBound, TOO_LARGE},
        {"a length that says nearly unknown", 10, kNoLength - 1, kBound, TOO_LARGE},
        // The decoder holds the stream to what its header says.
        {"a length that says less", kLarge, 1000, kBound, FAILED},
        {"nothing within nothing", 0, 0, 0, SUCCEED},
        {"a byte beyond nothing", 1, kNoLength, 0, TOO_LARGE},
    };
    // Only what passes the bound unwritten can pass this.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past 1 MiB fails instead of ending the process. Outputs of
    // 100,000 bytes fit below this, while the 16 MiB stream written in full would not. The limit
    // stays for the rest of the process.
    const rlimit limit{1 << 20, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    const std::string output = TempPath("out/file");
    for (const Bound& bound : bounds) {
        SCOPED_TRACE(bound.name);
        WriteText(output, "earlier");
        const std::string file = WriteText(TempPath("bomb.7z"), LzmaOfZeros(bound.zeros, bound.length));
        ASSERT_EQ(CompressTools::DecompressFileWithin(file, output, bound.maxSize), bound.result);
        EXPECT_TRUE(ReadText(output) ==
                    (bound.result == SUCCEED ? std::string(bound.zeros, '\0') : "earlier"));
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(TempPath("out"))), 1);
        // Passing the bound is for the caller to report.
        EXPECT_EQ(TakeErrors("bomb.7z: the stream is damaged"), bound.result == FAILED);
    }
}

TEST(CompressTools, AMissingInputFailsQuietly) {
    EXPECT_FALSE(CompressTools::DecompressFile(TempPath("none.7z")));
    EXPECT_FALSE(CompressTools::CompressFile(TempPath("none")));
    // Neither call may create an output or a working file for an input that is not there.
    EXPECT_TRUE(std::filesystem::is_empty(TempPath()));
}

TEST(CompressTools, TheExtensionCountsAnywhereInAName) {
    // The text .7z is looked for in the whole path, folder names included.
    EXPECT_TRUE(CompressTools::IsCompressFile("a.7zip/b"));
    EXPECT_FALSE(CompressTools::IsCompressFile("a7z"));
    // Both occurrences are removed, not just the one at the end.
    EXPECT_EQ(CompressTools::GetDefaultFileName("a.7z.b.7z"), "a.b");
}

}  // namespace
