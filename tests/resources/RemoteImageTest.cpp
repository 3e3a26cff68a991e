/*
 * Loads pictures by URL from a local HTTP server and checks where each one comes from: the memory
 * of the manager, the cache file on disk or the network. The number of requests that the server
 * saw tells the network from the other two. Destroying the manager's owner empties the memory but
 * leaves the files, which is how a test reaches the next source.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/crypto/EncryptMD5Tools.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "resources/loading/LoadImageHelper.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/http/HttpServer.h"

namespace QXGAME::QXBoard {
namespace {

using namespace engine;
using namespace test;

class RemoteImages : public testing::Test {
protected:
    // Returns null, with a failed expectation, if the picture does not arrive in time.
    std::shared_ptr<Texture> Load(const std::string& url) {
        std::shared_ptr<Texture> texture;
        LoadImageHelper::LoadImage(url, [&](auto arrived) { texture = arrived; });
        EXPECT_TRUE(StepUntil([&] { return texture != nullptr; }));
        return texture;
    }

    // The name is the lower-case MD5 of the URL, with .png whatever the source's format, because
    // the cache holds the decoded picture encoded again.
    static std::string CacheFile(const std::string& url) {
        return TempPath("data/pics/" + ToLower(EncryptMD5Tools::Encrypt(AsBytes(url))) + ".png");
    }

    static void ForgetMemory() { World::DestroyImmediate(LoadImageMgr::Instance()->Owner()); }

    /// Red, 8 by 4.
    const std::string jpeg_ = ReadText(SourcePath("tests/resources/red.jpg"));
    // The handler reads jpeg_, which is therefore declared first. /page answers 200 with bytes
    // that are no picture, so decoding fails there and not the request.
    HttpServer server_{[this](const HttpRequest& request, HttpConnection& out) {
        out.Respond(request.target == "/missing" ? 404 : 200, request.target == "/page" ? "<html>" : jpeg_);
    }};
    const std::string url_ = server_.Url("/red.jpg");
};

TEST_F(RemoteImages, ComeFromMemoryThenTheCacheFileThenTheNetwork) {
    const auto downloaded = Load(url_);
    EXPECT_EQ(downloaded->Width(), 8);
    EXPECT_GT(downloaded->Pixels().At(0, 0)[0], 240);
    EXPECT_TRUE(ReadText(CacheFile(url_)).starts_with("\x89PNG"));

    std::shared_ptr<Texture> remembered;
    // No frame is stepped before the check: a picture in memory has to arrive before LoadImage
    // returns.
    LoadImageHelper::LoadImage(url_, [&](auto texture) { remembered = texture; });
    EXPECT_EQ(remembered, downloaded);

    ForgetMemory();
    EXPECT_EQ(Load(url_)->Pixels().pixels, downloaded->Pixels().pixels);
    EXPECT_EQ(server_.Requests().size(), 1);

    ForgetMemory();
    // Ten bytes cannot be decoded, so the cache file must be given up, downloaded again and
    // replaced by a whole one.
    std::filesystem::resize_file(CacheFile(url_), 10);
    Load(url_);
    EXPECT_EQ(server_.Requests().size(), 2);
    EXPECT_EQ(Picture::Decode(ReadFile(CacheFile(url_))).width, 8);
}

TEST_F(RemoteImages, AFailedDownloadLeavesNoFileAndDoesNotCallBack) {
    for (const std::string& url : {server_.Url("/page"), server_.Url("/missing"), RefusingUrl()}) {
        LoadImageHelper::LoadImage(url, [](auto) { ADD_FAILURE(); });
        // A failure does not reach the caller; only a log entry shows that the attempt is over.
        EXPECT_TRUE(StepUntil([] { return TakeInfos("") > 0; })) << url;
    }
    EXPECT_TRUE(std::filesystem::is_empty(LoadImageMgr::GetLocalPath()));
}

TEST_F(RemoteImages, ArriveEvenIfTheCacheCannotBeWritten) {
    // With a file at the folder's path, no cache file can be created.
    WriteText(TempPath("data/pics"), "a file in the folder's place");
    EXPECT_TRUE(Load(url_));
    EXPECT_EQ(TakeErrors("cannot write"), 1);
}

TEST_F(RemoteImages, OutliveTheManagerAndSkipARawImageThatIsDestroyedFirst) {
    const auto doomed = World::Create()->AddComponent<RawImage>();
    const auto living = World::Create()->AddComponent<RawImage>();
    LoadImageHelper::LoadImage(doomed, server_.Url("/other.jpg"));
    LoadImageHelper::LoadImage(living, url_);
    // Both downloads are still under way when one image and then the manager go. The living image
    // must still get its texture, and the other download must still reach its cache file.
    World::DestroyImmediate(doomed->Owner());
    ForgetMemory();
    EXPECT_TRUE(
        StepUntil([&] { return living->GetTexture() && FileExists(CacheFile(server_.Url("/other.jpg"))); }));
}

}  // namespace
}  // namespace QXGAME::QXBoard
