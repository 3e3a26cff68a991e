/*
 * Runs FileTools against real files in the temporary folder, covering reading, writing, copying,
 * listing and deleting. MakeTree() builds the folder tree that the copying, listing and deleting
 * tests share, with hidden files, a name in brackets and a link back to the top. Failures are
 * reported in different ways, by a code, false, an exception, a log entry or printed text, and the
 * tests fix which function uses which. The last test runs a task over many frames and needs a
 * component to start it.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/files/FileToolsJson.h"
#include "platform/scene/World.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace test;
using namespace QXGAME::QXBoard;
using engine::AsBytes;
using testing::ElementsAre;
using Names = std::vector<std::string>;

struct Score {
    std::string player;
    std::vector<int> points;
};
// Makes the members known to the JSON functions, which use these names as keys.
BOOST_DESCRIBE_STRUCT(Score, (), (player, points))

std::string MakeTree() {
    // Seven files of 1500 bytes each; the sizes and counts expected below depend on both numbers.
    for (const char* name :
         {"a.txt", "a.meta", ".hidden.xlsx", "b[1].xlsx", "one/c.txt", "one/deep/d.txt", "two/e.meta"})
        WriteText(TempPath("src/"s + name), std::string(1500, 'x'));
    // The link leads back to the top of the tree, so a walk that followed it would go round in
    // circles.
    fs::create_directory_symlink(TempPath("src"), TempPath("src/two/loop"));
    return TempPath("src");
}

Names NamesOf(const std::vector<FileEntry>& entries) {
    Names names;
    for (const FileEntry& entry : entries)
        names.push_back(entry.Name());
    return names;
}

TEST(FileTools, WritesBytesOrSaysWhyNot) {
    const std::string path = TempPath("new/folder/file");
    EXPECT_EQ(FileTools::WriteBytesToFile(path, AsBytes("abcdef"), 4), IOCode::SUCCEED);
    // The name contains a zero byte. It is refused rather than cut off there, which would have
    // overwritten the file written just before.
    EXPECT_EQ(FileTools::WriteBytesToFile(path + "\0x"s, AsBytes("xy"), 2), IOCode::FAILED);
    // The parent of this path is a file, so it cannot be made a folder; this failure has a code of
    // its own.
    EXPECT_EQ(FileTools::WriteBytesToFile(path + "/below", AsBytes("xy"), 2), IOCode::MEMORY_NOT_ENOUGH);
    EXPECT_EQ(TakeErrors("WriteBytesToFile() = FAILED! Msg:cannot write"), 1);
    EXPECT_EQ(ReadText(path), "abcd");

    // The count exceeds the two bytes given. The file has already been emptied when this fails, so
    // the earlier abcd is lost.
    EXPECT_EQ(FileTools::WriteBytesToFile(path, AsBytes("xy"), 3), IOCode::FAILED);
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(FileTools::WriteBytesToFile(path, AsBytes("xy"), -1), IOCode::SUCCEED);
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(FileTools, ReadsTextByItsByteOrderMark) {
    // No mark, then UTF-8, UTF-16 in both byte orders and UTF-32. The UTF-32 mark FF FE 00 00
    // begins with the UTF-16 mark FF FE, so the longer one must be looked for first.
    for (const std::string& bytes : {"a图"s, "\xEF\xBB\xBF"s + "a图", "\xFF\xFE\x61\0\xFE\x56"s,
                                     "\xFE\xFF\0\x61\x56\xFE"s, "\xFF\xFE\0\0\x61\0\0\0\xFE\x56\0\0"s})
        EXPECT_EQ(FileTools::ReadAllText(WriteText(TempPath("text"), bytes)), "a图");
    EXPECT_EQ(FileTools::ReadAllText(TempPath("none")), "");
}

TEST(FileTools, JsonFilesRoundTripAndAFailedReadChangesNothing) {
    const std::string path = TempPath("new/score.json");
    ASSERT_TRUE(FileTools::MakeJsonFile(Score{"李", {1, 2}}, path));
    EXPECT_EQ(ReadText(path), "\xEF\xBB\xBF{\"player\":\"李\",\"points\":[1,2]}");

    Score score;
    EXPECT_TRUE(FileTools::ReadJsonFile(score, path));
    EXPECT_FALSE(FileTools::ReadJsonFile(score, TempPath("none")));
    // The player could be read but the points are not a list. The score must keep its old player,
    // so nothing is assigned until the whole text has been read.
    EXPECT_FALSE(FileTools::ReadJson(score, R"({"player": "other", "points": 3})"));
    EXPECT_EQ(TakeErrors("points"), 1);
    EXPECT_EQ(score.player, "李");

    EXPECT_FALSE(FileTools::MakeJsonFile(score, path + "/below"));
    EXPECT_EQ(TakeErrors("below"), 1);
}

TEST(FileTools, CopiesAFileButNeverOntoItself) {
    const std::string source = WriteText(TempPath("source"), "body");
    const std::string target = TempPath("new/target");
    EXPECT_FALSE(FileTools::CopyFile(TempPath("none"), target));
    EXPECT_TRUE(FileTools::CopyFile(source, target));
    // An existing target raises an error unless overwriting is asked for, whereas a missing source
    // merely returns false.
    EXPECT_THROW(FileTools::CopyFile(source, target), engine::IoError);
    EXPECT_TRUE(FileTools::CopyFile(source, target, true));
    EXPECT_THROW(FileTools::CopyFile(source, source, true), engine::IoError);

    // Writes the given bytes in front of the copied content and replaces an existing target
    // without being told to.
    EXPECT_TRUE(FileTools::CopyFileAndEccrypt(source, target, AsBytes("head")));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(FileTools::CopyFileAndEccrypt(TempPath("none"), target, AsBytes("x")));
    // Another spelling of the source's own path, which has to be recognized before the source is
    // opened for writing.
    EXPECT_FALSE(FileTools::CopyFileAndEccrypt(source, TempPath("new/../source"), AsBytes("x")));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("An error occurred: "));
    EXPECT_EQ(ReadText(target), "headbody");
    EXPECT_EQ(ReadText(source), "body");
}

TEST(FileTools, CopiesATreeWithoutWhatIsIgnoredOrAlreadyThere) {
    const std::string source = MakeTree();
    const std::string kept = WriteText(TempPath("out/a.txt"), "kept");
    Names copied;
    const auto copy = [&](bool cover) {
        copied.clear();
        return FileTools::CopyDirectoryAllChildren(source, TempPath("out"), Names{".meta", ".xlsx"},
                                                   Names{"deep"}, cover,
                                                   [&](const std::string& path) { copied.push_back(path); });
    };
    EXPECT_TRUE(copy(false));
    // a.txt is already there, so without cover it is neither copied nor reported; c.txt is the one
    // file left after the ignored endings and the folder deep.
    EXPECT_THAT(copied, ElementsAre(TempPath("out/one/c.txt")));
    EXPECT_EQ(ReadText(kept), "kept");
    // The folder two holds just an ignored file and a link, so no empty folder is made for it.
    EXPECT_FALSE(fs::exists(TempPath("out/two")));

    EXPECT_TRUE(copy(true));
    EXPECT_THAT(copied, ElementsAre(kept, TempPath("out/one/c.txt")));
    EXPECT_EQ(fs::file_size(kept), 1500u);
}

TEST(FileTools, ATreeCopyGoesOnAfterAnErrorAndReportsIt) {
    const std::string source = MakeTree();
    WriteText(TempPath("out/one"), "a file where a folder must go");
    EXPECT_FALSE(FileTools::CopyDirectoryAllChildren(source, TempPath("out")));
    // The blocked folder costs one error, and the walk still goes on to the folder two.
    EXPECT_EQ(TakeErrors("out/one"), 1);
    EXPECT_TRUE(fs::exists(TempPath("out/two/e.meta")));

    // Through this link a target can lie inside the source without its path showing it, so
    // comparing the texts of the paths is not enough.
    fs::create_directory_symlink(source, TempPath("alias"));
    for (const std::string& inside : {source + "/", source + "/one/new", TempPath("alias/new")})
        EXPECT_FALSE(FileTools::CopyDirectoryAllChildren(source, inside, {}, {}, true));
    EXPECT_EQ(TakeErrors("into itself"), 3);
    // The tree still has its original seven files, so the refused copies wrote none into it.
    EXPECT_EQ(FileTools::GetFileInfos(source, true, {}).size(), 7u);
}

TEST(FileTools, ListsAndMeasuresWithoutFollowingLinks) {
    const std::string top = MakeTree();
    // Both top folders come before the nested ones, level by level. The link is listed as a folder
    // but not entered.
    EXPECT_THAT(NamesOf(FileTools::GetDirectorys(top)), ElementsAre("one", "two", "deep", "loop"));
    EXPECT_THAT(NamesOf(FileTools::GetFileInfos(top, true, Names{".meta", ".xlsx"})),
                ElementsAre("a.txt", "c.txt", "d.txt"));
    EXPECT_EQ(FileTools::GetFiles(top, {}, SearchOption::AllDirectories)->size(), 4u);
    EXPECT_EQ(FileTools::GetFiles(top, "?.meta", SearchOption::AllDirectories),
              (Names{top + "/a.meta", top + "/two/e.meta"}));
    // Brackets stand for themselves in a pattern; just the wildcards are special.
    EXPECT_EQ(FileTools::GetFiles(top, "b[1].*"), Names{top + "/b[1].xlsx"});
    EXPECT_EQ(FileTools::GetFiles(TempPath("none")), std::nullopt);
    const std::string chinese = WriteText(TempPath("other/图.txt"), "");
    // The question mark stands for one character, not one byte: 图 has three bytes.
    EXPECT_EQ(FileTools::GetFiles(TempPath("other"), "?.txt"), Names{chinese});
    // Each entry pairs the name without its extension with the full path, and the hidden workbook
    // is left out.
    EXPECT_THAT(FileTools::GetExcelFiles(top), ElementsAre(std::pair("b[1]"s, top + "/b[1].xlsx")));
    // Each file's size is rounded down to whole KiB before adding: 1500 / 1024 gives 1, seven
    // times. The total of 10,500 bytes would have given 10.
    EXPECT_EQ(FileTools::GetAllFileSize(top), 7);
    EXPECT_EQ(FileTools::GetFileSize(top), 0);
}

TEST(FileTools, DeletesOnlyWhatItIsTold) {
    const std::string top = MakeTree();
    // The two texts are joined without a slash, so this names a file srca.txt beside the folder
    // and leaves a.txt alone.
    FileTools::DeleteFile(top, "a.txt");
    EXPECT_TRUE(fs::exists(top + "/a.txt"));
    FileTools::DeleteFile(top + "/a", ".txt");
    // False because the line before has already deleted a.txt. Unlike DeleteFile(), this function
    // takes a folder and a name inside it.
    EXPECT_FALSE(FileTools::DeleteFiles(top, "a.txt"));
    EXPECT_TRUE(FileTools::DeleteFiles(top, "a.meta"));
    EXPECT_THROW(FileTools::DeleteFile(top, "/one"), engine::IoError);

    // The folder contains the link to the top. The link itself must go, but what it leads to must
    // stay.
    FileTools::DeleteAllChild(top + "/two", FileAttributes::None);
    EXPECT_TRUE(fs::exists(top + "/one/c.txt"));
    // The attribute names what to spare, so the hidden file is all that remains.
    FileTools::DeleteAllChild(top, FileAttributes::Hidden);
    EXPECT_THAT(NamesOf(FileTools::GetFileInfos(top, true, {})), ElementsAre(".hidden.xlsx"));
}

TEST(FileTools, CutsPathTexts) {
    EXPECT_EQ(FileTools::AbsoluteToRelativePath("Assets/GameRes/", R"(X\Assets\GameRes\ui/panel)"),
              "ui/panel");
    // The cut comes after the last occurrence of the root, and one slash is dropped with it: "//b"
    // becomes "/b".
    EXPECT_EQ(FileTools::AbsoluteToRelativePath("r", "r/a/r//b"), "/b");
    // A root that does not occur leaves the whole path, with its slashes made uniform.
    EXPECT_EQ(FileTools::AbsoluteToRelativePath("r", R"(a\b)"), "a/b");
    EXPECT_EQ(FileTools::AbsoluteToRelativePath("r", "a/r"), "");
    // The cut is made at the dot even when it belongs to a folder's name.
    EXPECT_EQ(FileTools::GetPathWithoutExtension("a.b/c"), "a");
    EXPECT_TRUE(FileTools::IsIgnoreFile("a.b/c", Names{""}));
    // A slash at the end does not hide the folder's name.
    EXPECT_TRUE(FileTools::IsIgnoreFolder("a/b/", Names{"b"}));
}

TEST(FileTools, CopiesFromAnAddressAndRetriesOnlyWhenForced) {
    struct Runner : engine::Component {};
    const auto runner = engine::World::Create("Runner")->AddComponent<Runner>();
    const std::string address = "jar:file://" + TempPath("package") + "!/assets/late";
    const std::string target = TempPath("out/late");
    WriteText(TempPath("package/assets/other"), "");

    // Without force, one failed attempt gives one warning and ends the task.
    const auto once = runner->StartTask(FileTools::CopyStreamingAssetsToFile(address, target));
    ASSERT_TRUE(StepUntil([&] { return !once.IsRunning(); }));
    EXPECT_EQ(TakeWarnings(""), 1);

    const auto forced = runner->StartTask(FileTools::CopyStreamingAssetsToFile(address, target, true));
    int failures = 0;
    // Adds up the warnings taken after each step; three of them show that the task keeps trying
    // while the file is missing.
    ASSERT_TRUE(StepUntil([&] { return (failures += TakeWarnings("")) >= 3; }));
    EXPECT_FALSE(fs::exists(target));
    FileTools::WriteTextToFile(TempPath("package/assets/late"), "here");
    ASSERT_TRUE(StepUntil([&] { return !forced.IsRunning(); }));
    // Takes the warnings of attempts that failed after the count above was reached but before the
    // file appeared.
    TakeWarnings("");
    EXPECT_EQ(ReadText(target), "here");
}

}  // namespace
