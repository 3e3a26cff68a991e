/*
 * Downloads bundles from a local file server into a folder and checks the files, the lists and
 * sizes that the downloader reports, and the logged errors. Publish puts a bundle on the server
 * and enters its size and MD5 in the two manifests; Fetch starts a download with them and waits
 * for its end. Tests then falsify a manifest or the server's manner between the two. One rule runs
 * through them: under a bundle's own name lies a whole file or the earlier one, not a part.
 */
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "FileServer.h"
#include "core/crypto/EncryptMD5Tools.h"
#include "core/files/CompressTools.h"
#include "platform/assets/MainManifest.h"
#include "platform/base/Files.h"
#include "resources/download/AssetBundleDownloader.h"
#include "resources/download/UrlVerifier.h"
#include "resources/store/ResourceManifest.h"
#include "support/Await.h"
#include "support/Folders.h"
#include "support/Logs.h"
#include "support/Noise.h"
#include "support/store/Store.h"

using namespace QXGAME::QXBoard;
using namespace test;
using engine::FileExists;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Code = UpdateConst::ErrorCode;
using Names = std::vector<std::string>;

class BundleDownloaderTest : public testing::Test {
protected:
    // The first letter seeds the noise, so bundles in one test need different first letters to be
    // told apart.
    static std::string Content(const std::string& name) { return Noise(20'000, name.front()); }
    static std::string Out(const std::string& name) { return TempPath("out/" + name); }

    /// Returns the size that travels.
    std::int64_t Publish(const std::string& name, bool compress = false) {
        server.Put(name, Content(name));
        // The digest is that of the unpacked content, also for a bundle that travels as an
        // archive.
        digests[name].hash = EncryptMD5Tools::Encrypt(engine::AsBytes(Content(name)));
        auto& bundle = manifest->Data.AssetBundles[name] = {.Size = 20'000, .IsCompress = compress};
        if (!compress)
            return bundle.Size;
        CompressTools::CompressFile(TempPath("server/" + name));
        return bundle.CompressSize = std::filesystem::file_size(TempPath("server/" + name + ".7z"));
    }

    // Waits for the end of the current download. No name may still be listed as downloading once
    // it is done.
    Code Finish() {
        EXPECT_TRUE(Await([&] { return downloader->IsDone(); }));
        EXPECT_THAT(downloader->DownloadingList(), IsEmpty());
        return downloader->CurErrorCode();
    }

    Code Fetch(const Names& names) {
        downloader->StartDownload(TempPath("out"), names, manifest, Main());
        return Finish();
    }

    std::shared_ptr<engine::MainManifest> Main() const {
        return std::make_shared<engine::MainManifest>(digests);
    }

    // Declared before the downloader, whose initializer asks it for its URL.
    FileServer server{TempPath("server")};
    std::shared_ptr<ResourceManifest> manifest = std::make_shared<ResourceManifest>();
    engine::MainManifest::Entries digests;
    // The 2 is the number of transfers that run at once; several tests below count on it.
    std::shared_ptr<AssetBundleDownloader> downloader =
        std::make_shared<AssetBundleDownloader>(server.Url(), 2);
};

TEST_F(BundleDownloaderTest, FetchesAndUnpacksEachBundleOnce) {
    const std::int64_t total =
        Publish("a") + Publish("b/c", true) + Publish("d.7z_ab") + Publish("e.7z_ab", true);
    // The second "a" must cause neither a request nor a share of the sizes. The names with .7z_ab
    // check that an archive is told by the manifest's flag and not by .7z somewhere in the name.
    ASSERT_EQ(Fetch({"a", "b/c", "d.7z_ab", "e.7z_ab", "a"}), Code::NONE);
    EXPECT_THAT(server.TakeRequests(), testing::UnorderedElementsAre("a", "b/c.7z", "d.7z_ab", "e.7z_ab.7z"));
    EXPECT_THAT(downloader->CompleteDownloadList(), testing::SizeIs(4));
    for (const std::string& name : downloader->CompleteDownloadList()) {
        EXPECT_EQ(ReadText(Out(name)), Content(name));
        EXPECT_FALSE(FileExists(Out(name + ".7z")));
    }
    // Both sizes count the bytes that travel, so a compressed bundle adds its archive's size and
    // not 20,000.
    EXPECT_EQ(downloader->TotalSize(), total);
    EXPECT_EQ(downloader->CompletedSize(), total);
}

TEST_F(BundleDownloaderTest, RefusesBadNamesAndAMissingManifestBeforeAnyRequest) {
    Publish("a");
    // Gives the name an entry, so it is refused for its path and not for being unknown.
    manifest->Data.AssetBundles["../outside"];
    for (const std::string bad : {"unknown", "../outside", ""}) {
        // The good name beside the bad one is not fetched either: names are checked before the
        // first request.
        EXPECT_EQ(Fetch({bad, "a"}), Code::DOWNLOAD_FAILED);
        EXPECT_EQ(TakeWarnings("AssetBundleName is invalid."), 1);
        EXPECT_EQ(TakeErrors("DOWNLOAD_FAILED"), 1);
    }
    // Bytes that the main manifest does not name could not be checked.
    manifest->Data.AssetBundles["unnamed"];
    EXPECT_EQ(Fetch({"unnamed", "a"}), Code::DOWNLOAD_FAILED);
    EXPECT_EQ(TakeWarnings("the main manifest gives no MD5 for unnamed"), 1);
    EXPECT_EQ(TakeErrors("DOWNLOAD_FAILED - unnamed"), 1);

    // The first pass lacks the resource manifest, the second the main manifest.
    for (const bool withResources : {false, true}) {
        EXPECT_FALSE(downloader->StartDownload(TempPath("out"), Names{"a"},
                                               withResources ? manifest : nullptr,
                                               withResources ? nullptr : Main()));
        EXPECT_EQ(Finish(), Code::PARAMETER_ERROR);
        EXPECT_EQ(TakeErrors("PARAMETER_ERROR"), 1);
    }
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(BundleDownloaderTest, AFailedUnpackingLeavesTheEarlierFile) {
    Publish("a", true);
    // Cuts the archive after its size was entered. It stays below the limit for the transfer, so
    // it arrives and fails only while being unpacked.
    server.Put("a.7z", ReadText(TempPath("server/a.7z")).substr(0, 5000));
    WriteText(Out("a"), "old");
    EXPECT_EQ(Fetch({"a"}), Code::DOWNLOAD_FAILED);
    EXPECT_THAT(downloader->FailedDownloadList(), ElementsAre("a"));
    EXPECT_EQ(ReadText(Out("a")), "old");
    EXPECT_EQ(TakeErrors("LZMA error") + TakeErrors("DOWNLOAD_FAILED - a"), 2);
}

TEST_F(BundleDownloaderTest, AnArchiveUnpacksNoFurtherThanTheSizeThatTheManifestGives) {
    Publish("a", true);
    WriteText(Out("a"), "old");
    // 0 is also what a manifest without the size reads as. The bytes are as published in every case.
    for (const std::int64_t size : {19'999, 0, -1, 20'000}) {
        SCOPED_TRACE(size);
        manifest->Data.AssetBundles["a"].Size = size;
        // At 19,999 the content is one byte too long and must be refused; at 20,000 it just fits.
        const bool fits = size == 20'000;
        EXPECT_EQ(Fetch({"a"}), fits ? Code::NONE : Code::DOWNLOAD_FAILED);
        EXPECT_EQ(ReadText(Out("a")), fits ? Content("a") : "old");
        // Only the bundle itself may remain, with no archive or half-unpacked file beside it.
        EXPECT_THAT(FilesIn(TempPath("out")), testing::SizeIs(1));
        EXPECT_EQ(
            TakeErrors(fmt::format(
                "AssetBundleDownloader - a unpacks to more than the {} bytes that the resource manifest "
                "gives it",
                size)),
            !fits);
        EXPECT_EQ(TakeErrors("DOWNLOAD_FAILED - a"), !fits);
    }
}

TEST_F(BundleDownloaderTest, ATransferStopsAsSoonAsTheFilePassesTheSizeThatTheManifestGives) {
    using Framing = FileServer::Framing;
    const struct {
        const char* what;
        FileServer::Manner manner;
        bool understates = false;  ///< The head gives the file one byte less than the body brings.
        bool resumes = false;      ///< The first 5000 bytes are kept from an earlier transfer.
    } cases[] = {
        {"with its length", {}},
        {"in chunks", {.framing = Framing::Chunks}},
        {"up to the hang-up", {.framing = Framing::HangUp}},
        {"in chunks after a length", {.framing = Framing::Chunks}, true},
        {"continued in chunks", {.framing = Framing::Chunks}, true, true},
    };
    for (const bool compress : {false, true}) {
        const std::string file = compress ? "a.7z" : "a";
        const std::int64_t size = Publish("a", compress);
        auto& bundle = manifest->Data.AssetBundles["a"];
        // The limit for a transfer is the size of what travels: the archive's for a compressed
        // bundle, the file's own otherwise. The reference lets the loop change the right one.
        std::int64_t& bound = compress ? bundle.CompressSize : bundle.Size;
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} {}", file, c.what));
            // The bytes are as published in every case: only their number tells.
            const std::vector<std::int64_t> bounds =
                c.understates ? std::vector{size - 1} : std::vector{size - 1, size};
            // For a plain bundle the limits are 19,999, which the last byte exceeds, and 20,000,
            // which is met exactly. A head that understates the size is tried with the lower limit
            // only.
            for (const std::int64_t limit : bounds) {
                WriteText(Out("a"), "old");
                // The preparing transfer runs under the true size, so that the server's cut ends
                // it and not the limit.
                bound = size;
                if (c.resumes) {
                    server.Set(file, {.sendOnly = 5000});
                    EXPECT_EQ(Fetch({"a"}), Code::DOWNLOAD_FAILED);
                    // The partial file is kept for resuming, and is 32 bytes longer than the 5000
                    // that arrived.
                    EXPECT_EQ(std::filesystem::file_size(Out(file + ".dl")), 5032u);
                    // Takes the messages of the preparing failure, which would otherwise be
                    // counted with those of the real attempt.
                    TakeErrors("DOWNLOAD_FAILED - a");
                    TakeWarnings("download failed!");
                }
                // A copy, since the claimed size depends on the bundle and is known only here.
                FileServer::Manner manner = c.manner;
                if (c.understates)
                    manner.claims = size - 1;
                server.Set(file, manner);
                bound = limit;

                const bool fits = limit == size;
                EXPECT_EQ(Fetch({"a"}), fits ? Code::NONE : Code::DOWNLOAD_FAILED);
                EXPECT_TRUE(ReadText(Out("a")) == (fits ? Content("a") : "old"));
                EXPECT_THAT(FilesIn(TempPath("out")), testing::SizeIs(1));
                EXPECT_EQ(
                    TakeErrors(fmt::format("AssetBundleDownloader - {} arrives with more than the {} bytes "
                                           "that the resource manifest gives it",
                                           file, limit)),
                    !fits);
                EXPECT_EQ(TakeErrors("DOWNLOAD_FAILED - a"), !fits);
            }
            if (c.resumes) {
                // Shows that the transfer really was continued; a fresh start would pass the other
                // checks as well.
                EXPECT_THAT(server.TakeRequests(), testing::Contains(file + " bytes=5000-"));
            }
        }
    }
}

TEST_F(BundleDownloaderTest, TheFirstFailureStandsAndStopsTheRest) {
    for (const char* name : {"waiting", "blocked", "running"})
        Publish(name);
    // Sends 100 bytes and then holds the connection, so this transfer is still open when the other
    // one fails.
    server.Set("running", {.sendOnly = 100, .stalls = true});
    // A folder under the bundle's name keeps the finished file from taking its place.
    std::filesystem::create_directories(Out("blocked"));
    // The failure of "blocked" comes first and gives the code. It also ends "running", whose own
    // error must not replace that code. Both slots are taken by these two, so "waiting" is not
    // started.
    EXPECT_EQ(Fetch({"waiting", "blocked", "running"}), Code::MEMORY_NOT_ENOUGH);
    EXPECT_THAT(downloader->FailedDownloadList(), ElementsAre("blocked", "running"));
    EXPECT_THAT(downloader->UncompleteDownloadList(), ElementsAre("waiting"));
    EXPECT_EQ(TakeErrors("MEMORY_NOT_ENOUGH - blocked") + TakeErrors("DOWNLOAD_FAILED - running"), 2);
    EXPECT_EQ(TakeWarnings("download failed!"), 1);
}

TEST_F(BundleDownloaderTest, AServerProbeIsAnsweredWhileTheTransfersHoldEveryConnectionToTheHost) {
    for (const char* name : {"a", "b", "c"}) {
        Publish(name);
        server.Set(name, {.sendOnly = 100, .stalls = true});
    }
    downloader->StartDownload(TempPath("out"), Names{"a", "b", "c"}, manifest, Main());
    // 200 is 100 bytes from each of the two transfers, so both now stall and the third bundle
    // waits for a slot.
    ASSERT_TRUE(Await([&] { return downloader->CompletedSize() == 200; }));

    const auto verifier = std::make_shared<UrlVerifier>(Names{server.Url()});
    verifier->Start();
    ASSERT_TRUE(Await([&] { return verifier->IsDone(); }));
    EXPECT_EQ(verifier->Url(), server.Url());
    // Both transfers still stall, and hold their connections, until their own time-out.
    EXPECT_FALSE(downloader->IsDone());
    EXPECT_THAT(downloader->DownloadingList(), testing::SizeIs(2));

    downloader->Abort();
    // One error for each running transfer, and none for the bundle that had not begun.
    EXPECT_EQ(TakeErrors("DOWNLOAD_FAILED - "), 2);
}

TEST_F(BundleDownloaderTest, FailuresStopsAndDroppedOwnersAtAnyMomentLeaveOnlyWholeFiles) {
    const Names names = {"a", "b", "c", "d", "e"};
    for (const std::string& name : names)
        Publish(name, name == "c");

    std::vector<std::weak_ptr<AssetBundleDownloader>> dropped;
    for (int round = 0; round < 120; ++round) {
        const FileServer::Manner manners[] = {
            {}, {.status = 404}, {.sendOnly = 999}, {}, {.ignoresRange = true}};
        // The manners repeat every 5 rounds, the ways to end every 3 and the dropping every 2. All
        // combinations thus come up within 30 rounds, and 120 rounds give each of them four
        // different delays.
        server.Set("d", manners[round % 5]);
        server.Set("e", manners[round % 5]);
        downloader->StartDownload(TempPath("out"), names, manifest, Main());
        // Moves the stop through the first 6 milliseconds: round 10 waits 100 microseconds, round
        // 80 waits 6400 % 6000 = 400.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round % 6000));
        if (round % 3 == 0)
            downloader->Cancel();
        else if (round % 3 == 1)
            downloader->Abort();
        else
            Finish();

        // Cancel and Abort must have ended the download by the time they return; nothing waits for
        // them here.
        ASSERT_TRUE(downloader->IsDone());
        ASSERT_EQ(downloader->IsFailed(), downloader->CompleteCount() < names.size());
        for (const std::string& name : names) {
            // A file may be absent, but if it is there it must be complete.
            ASSERT_TRUE(!FileExists(Out(name)) || ReadText(Out(name)) == Content(name)) << name;
            // Makes the next round fetch everything again. Partial files are not removed, so later
            // rounds may resume from them.
            std::filesystem::remove(Out(name));
        }
        if (round % 2 == 0)
            dropped.push_back(
                std::exchange(downloader, std::make_shared<AssetBundleDownloader>(server.Url(), 2)));
    }

    // One that is dropped while it runs goes on to its end.
    downloader->StartDownload(TempPath("out"), names, manifest, Main());
    // Gives up the only reference held here while the transfers run. The last manner set, in round
    // 119, is the one that ignores ranges, so all five files can still arrive whole.
    dropped.push_back(std::exchange(downloader, nullptr));
    // Each one must also be released after its end, so nothing may go on holding it.
    ASSERT_TRUE(Await([&] { return std::ranges::all_of(dropped, [](auto& one) { return one.expired(); }); }));
    for (const std::string& name : names)
        EXPECT_EQ(ReadText(Out(name)), Content(name));
    TakeErrors("DOWNLOAD_FAILED - ");
    TakeWarnings("download failed!");
}

}  // namespace
