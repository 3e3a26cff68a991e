#include <filesystem>

#include <gtest/gtest.h>

#include "core/files/CompressTools.h"
#include "support/Folders.h"
#include "support/Logs.h"
#include "support/Noise.h"
#include "support/Programs.h"

namespace {

using namespace test;
using QXGAME::QXBoard::CompressTools;

std::string Compress(std::string_view content) {
    EXPECT_TRUE(CompressTools::CompressFile(WriteText(TempPath("a.bin"), content)));
    return ReadText(TempPath("a.bin.7z"));
}

TEST(CompressTools, FilesGoBothWaysWithXzAndReplaceLongerOnes) {
    for (const std::string& content : {Noise(300'000), std::string(200'000, 'z'), Noise(1), std::string()}) {
        const std::string packed = Compress(content);
        const std::uint64_t length = content.size();
        EXPECT_EQ(packed.substr(5, 8), std::string_view(reinterpret_cast<const char*>(&length), 8));
        EXPECT_TRUE(Filter("xz --format=lzma -d", packed) == content);

        for (const std::string& file : {packed, Filter("xz --format=lzma", content)}) {
            WriteText(TempPath("b.bin"), content + "an older, longer file");
            ASSERT_TRUE(CompressTools::DecompressFile(WriteText(TempPath("b.bin.7z"), file)));
            EXPECT_TRUE(ReadText(TempPath("b.bin")) == content);
        }
    }
}

TEST(CompressTools, ADamagedFileFailsAndLeavesTheEarlierOutput) {
    const std::string good = Compress(Noise(200'000));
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
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(TempPath("out"))), 1);
    }
}

TEST(CompressTools, AMissingInputFailsQuietly) {
    EXPECT_FALSE(CompressTools::DecompressFile(TempPath("none.7z")));
    EXPECT_FALSE(CompressTools::CompressFile(TempPath("none")));
    EXPECT_TRUE(std::filesystem::is_empty(TempPath()));
}

TEST(CompressTools, TheExtensionCountsAnywhereInAName) {
    EXPECT_TRUE(CompressTools::IsCompressFile("a.7zip/b"));
    EXPECT_FALSE(CompressTools::IsCompressFile("a7z"));
    EXPECT_EQ(CompressTools::GetDefaultFileName("a.7z.b.7z"), "a.b");
}

}  // namespace
