/*
 * Runs qxpack as a program of its own and compares snapshots of the folders taken before and
 * after. PackAfresh first puts a known output in place, a test then disturbs it, competes for it
 * or stops a run midway, and TreeOf shows what is left. The trees to expect come from packs made
 * with TestProject::Pack.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zip.h>

#include "support/Folders.h"
#include "support/Programs.h"
#include "support/content/TestProject.h"

// The real qxpack, packing into the two places that it replaces: OUT/assets (or the zip file OUT) and
// DIR/AssetBundle.

namespace {

namespace fs = std::filesystem;
using test::TempPath;
using testing::HasSubstr;

/// Every file, folder and link below the test's folder, by name: the bytes of a file, "/" for a folder and
/// "-> target" for a link. Programs' logs are left out.
using Tree = std::map<std::string, std::string>;

// Names are relative to the test's folder and not to `folder`, so trees of different places can be
// merged without a clash. A place that does not exist gives an empty tree.
Tree TreeOf(std::string_view folder = {}) {
    Tree tree;
    if (!fs::exists(fs::symlink_status(TempPath(folder))))
        return tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TempPath(folder))) {
        const std::string name = entry.path().lexically_relative(TempPath());
        // Links come first because is_directory() follows them: a link to a folder would be noted
        // as "/", and one that leads nowhere would be read as a file.
        if (entry.is_symlink())
            tree[name] = "-> " + fs::read_symlink(entry).string();
        else if (entry.is_directory())
            tree[name] = "/";
        else if (!name.starts_with("log"))
            tree[name] = test::ReadText(entry.path());
    }
    return tree;
}

/// A project with every kind of bundle: native, downloaded and compressed.
test::TestProject MakeProject(std::string_view name, std::string_view version) {
    // The version goes into the script and both texts, so packs of two versions differ in each
    // bundle and a mixture of them equals neither.
    test::TestProject project(name);
    project.Script("main", fmt::format("print('{}')", version))
        .File("Assets/GameRes/Far/Cave.txt", std::string(version))
        .File("Assets/GameRes/Near/Note.txt", std::string(version))
        .Describe(version, R"("bundles": {"Far": {"native": false, "compress": true}})");
    return project;
}

// libzip reads the buffer only in zip_close, so the text is static to be there still, and the last
// argument 0 keeps libzip from freeing it. The size leaves out the closing zero byte.
void WriteZip(std::string_view name, const char* entry) {
    zip_t* zip = zip_open(TempPath(name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_TRUE(zip);
    static constexpr char kText[] = "mine";
    zip_source_t* source = zip_source_buffer(zip, kText, sizeof kText - 1, 0);
    ASSERT_GE(zip_file_add(zip, entry, source, 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

/// Clears the places, and leaves in them what `project` packs into them.
void PackAfresh(const test::TestProject& project) {
    // Only these three places are cleared. Other files that a case makes, such as notes.zip, stay
    // for the later cases and are part of their snapshots.
    for (const char* place : {"out", "srv", "out.zip"})
        fs::remove_all(TempPath(place));
    project.Pack("out", "srv");
}

TEST(Outputs, ARunRefusesWhatItDidNotWriteOrCannotReplaceBeforeItWritesEither) {
    const test::TestProject first = MakeProject("first", "1");
    MakeProject("next", "2");
    const auto add = [](std::string_view name, std::string_view content) {
        // Copies the two views and not their text, which is fine for the literals passed here, as
        // they outlive the call.
        return [=] { test::WriteText(TempPath(name), content); };
    };
    // Each setUp runs on a fresh pack of `first`, and the arguments then ask for `next` in its
    // place. The refusal is the part of the log that names the path and the reason.
    const struct {
        const char* what;
        std::function<void()> setUp;
        const char* arguments;
        const char* refusal;
    } cases[] = {
        {"a settings file of the publisher's, where the project has none",
         add("out/assets/settings.json", "{}"), "next out --server srv",
         "out/assets/settings.json: qxpack did not write it, so out/assets is left"},
        {"a zip file that qxpack did not write", [] { WriteZip("out.zip", "my/photos.txt"); }, "next out.zip",
         "out.zip: it is no earlier output of qxpack"},
        {"a text file named like a zip", add("notes.zip", "notes"), "next notes.zip",
         "notes.zip: it is no earlier output of qxpack"},
        {"a link to a zip that qxpack wrote",
         [&] { fs::create_symlink(first.Pack("own.zip"), TempPath("out.zip")); }, "next out.zip",
         "out.zip: it is in the way, being a link"},
        {"a server folder inside the package", [] {}, "next out --server out/assets",
         "out/assets and out/assets/AssetBundle overlap"},
        {"the server's bundles inside the package", [] {}, "next out --server out/assets/AssetBundle",
         "out/assets and out/assets/AssetBundle/AssetBundle overlap"},
        {"a package inside the server's folder", [] {}, "next srv/AssetBundle/out --server srv",
         "srv/AssetBundle/out/assets and srv/AssetBundle overlap"},
        {"a zip file inside the server's folder", [] {}, "next srv/AssetBundle/out.zip --server srv",
         "srv/AssetBundle/out.zip and srv/AssetBundle overlap"},
        {"a link that leads nowhere in the package's place",
         [] {
             fs::remove_all(TempPath("out/assets"));
             fs::create_symlink(TempPath("nowhere"), TempPath("out/assets"));
         },
         "next out --server srv", "out/assets: it is in the way, being a link"},
        {"a file in the server's place",
         [] {
             fs::remove_all(TempPath("srv/AssetBundle"));
             test::WriteText(TempPath("srv/AssetBundle"), "mine");
         },
         "next out --server srv", "srv/AssetBundle: it is in the way, being a file"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        PackAfresh(first);
        each.setUp();
        // Taken after setUp and over the whole test folder, so the comparison also catches a
        // half-written or temporary file that a refused run leaves behind.
        const Tree before = TreeOf();

        const test::Outcome outcome = test::RunProgram("qxpack", each.arguments);

        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.log, HasSubstr(each.refusal));
        EXPECT_TRUE(TreeOf() == before);
    }

    // qxpack's own zip file is replaced.
    first.Pack("out.zip");
    const test::Outcome outcome = test::RunProgram("qxpack", "next out.zip");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_EQ(test::ReadText(TempPath("out.zip")), test::ReadText(MakeProject("next", "2").Pack("next.zip")));
}

TEST(Outputs, RunsIntoOnePlaceAtOnceFollowOneAnother) {
    // Big enough for two runs to overlap, and different in every file.
    std::map<std::string, Tree> packs;
    // Each project is first packed alone into folders of its own, as the pattern for what a whole
    // output looks like. The six added files hold 400,000 times the digit 1 or 2.
    for (const auto& [name, version] : {std::pair{"one", "1"}, {"two", "2"}}) {
        test::TestProject project = MakeProject(name, version);
        for (int bundle = 0; bundle < 6; ++bundle)
            project.File(fmt::format("Assets/GameRes/B{}/x.txt", bundle), std::string(400'000, *version));
        project.Pack(fmt::format("{}-pack/out", name), fmt::format("{}-pack/srv", name));
        for (const char* place : {"out", "srv"}) {
            // Cuts the first folder off, so that "one-pack/out/assets" becomes "out/assets", the
            // name that the same entry has in the shared place.
            for (const auto& [file, content] : TreeOf(fmt::format("{}-pack/{}", name, place)))
                packs[name][file.substr(file.find('/') + 1)] = content;
        }
    }
    const auto outputs = [] {
        Tree tree = TreeOf("out");
        tree.merge(TreeOf("srv"));
        return tree;
    };

    // Whether the two runs meet depends on timing, so one round alone might see them run apart.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        PackAfresh(MakeProject("one", "1"));
        // Each run goes to the background in its own subshell, which is why the second needs a cd
        // too. A bare wait returns 0 whatever the runs did, so their exit codes go through the
        // status files.
        const std::string command =
            fmt::format("cd '{0}' && ('{1}' one out --server srv 2>log.one; echo $? >status.one) & "
                        "(cd '{0}' && '{1}' two out --server srv 2>log.two; echo $? >status.two) & wait",
                        TempPath(), test::ProgramPath("qxpack"));
        ASSERT_EQ(std::system(command.c_str()), 0);

        // Both succeed, as the second waits for the first, and what lies there is one run's, whole.
        EXPECT_EQ(test::ReadText(TempPath("status.one")), "0\n") << test::ReadText(TempPath("log.one"));
        EXPECT_EQ(test::ReadText(TempPath("status.two")), "0\n") << test::ReadText(TempPath("log.two"));
        // Either run may come last, so both patterns are accepted, but not files of one beside
        // files of the other.
        const Tree packed = outputs();
        EXPECT_TRUE(packed == packs["one"] || packed == packs["two"]);
    }
}

// Kills a run at step 1, then at step 2 and so on, each time over a fresh earlier output, and lets
// another run follow. The loop ends with the first run that gets through unstopped: if there were
// 25 steps, run 26 would finish and `step` would end at 27.
TEST(Outputs, AfterAKillAtAnyStepTheNextRunLeavesEachOutputWhole) {
    const test::TestProject earlier = MakeProject("earlier", "1");
    const test::TestProject next = MakeProject("next", "2");
    // The unknown component type makes this project fail on its content, after the places hold
    // whatever the killed run left.
    MakeProject("broken", "3").File("Assets/GameRes/Near/A.prefab", R"({"components": [{"type": "Nope"}]})");
    const auto place = [](std::string_view name) { return [name] { return TreeOf(name); }; };
    const std::function<Tree()> places[] = {place("out/assets"), place("srv/AssetBundle")};
    const auto packOf = [&](const test::TestProject& project) {
        PackAfresh(project);
        return std::vector{places[0](), places[1]()};
    };
    const std::vector<Tree> old = packOf(earlier);
    const std::vector<Tree> packed = packOf(next);
    // Put before the command as environment settings, with the step's number appended for each
    // run. The ASan option lets a program built with that sanitizer start although another library
    // is preloaded ahead of its runtime.
    const std::string stopAt =
        fmt::format("ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD='{}' QX_STOP_AT_STEP=",
                    test::ProgramPath("stop_at_step.so"));
    int step = 1;
    for (bool stopped = true; stopped; ++step) {
        // A run that fails on the content, and one that succeeds.
        for (const bool fails : {true, false}) {
            SCOPED_TRACE(
                fmt::format("stopped at step {}, then a run that {}", step, fails ? "fails" : "succeeds"));
            // Needed for both kinds of following run, as the first kind has already changed what
            // the killed run left.
            PackAfresh(earlier);
            stopped =
                test::RunProgram("qxpack", "next out --server srv", stopAt + std::to_string(step)).status !=
                0;
            // Leaves only the inner loop. The outer one ends because `stopped` is now false.
            if (!stopped)
                break;
            const test::Outcome outcome =
                test::RunProgram("qxpack", fails ? "broken out --server srv" : "next out --server srv");
            EXPECT_EQ(outcome.status, fails ? 1 : 0) << outcome.log;
            // After a successful run both places hold the new pack. After a failing one each is
            // whole but may be old or new, depending on whether the killed run had got as far as
            // replacing it, and the two need not agree.
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(places[i]() == (fails ? old[i] : packed[i]) ||
                            (fails && places[i]() == packed[i]))
                    << "place " << i;
            EXPECT_THAT(TreeOf(), testing::Not(testing::Contains(testing::Key(HasSubstr(".qxtmp")))));
        }
    }
    // The stops are counted, so that the test cannot pass by stopping nowhere.
    EXPECT_GT(step, 20);
}

}  // namespace
