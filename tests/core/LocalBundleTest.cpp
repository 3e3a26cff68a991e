/*
 * Saves a packed bundle to disk and loads it back through two private operations of FileTools.
 * Expose makes them callable as the free functions CreateFile and LoadLocal. The test writes one
 * whole and one cut file, runs a load task for each and for a missing file, then looks for the
 * instantiated object and the logged errors.
 */
#include <gtest/gtest.h>

#include "core/files/FileTools.h"
#include "platform/base/Files.h"
#include "platform/scene/World.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"

using namespace engine;
using namespace test;
using QXGAME::QXBoard::FileTools;

namespace {

// Both operations are private. An explicit instantiation may name them all the same.
void CreateFile(const std::string& path, ByteView bytes, std::size_t length);
FrameTask LoadLocal(const std::string& path, const std::string& name);

// Instantiating this template defines the two friend functions in the enclosing namespace. The
// declarations above are needed for ordinary calls to find them.
template <auto kCreate, auto kLoad>
struct Expose {
    friend void CreateFile(const std::string& path, ByteView bytes, std::size_t length) {
        kCreate(path, bytes, length);
    }
    friend FrameTask LoadLocal(const std::string& path, const std::string& name) { return kLoad(path, name); }
};
template struct Expose<&FileTools::CreateAssetbundleFile, &FileTools::LoadAssetbundleFromLocal>;

struct Runner : Component {};

TEST(FileTools, ABundleIsSavedAndItsMainAssetInstantiated) {
    const std::string package =
        TestProject().File("Assets/GameRes/Ui/Door.prefab", R"({"name": "Door"})").Pack();
    const Bytes packed = ReadFile(package + "/assets/AssetBundle/assets/gameres/ui_ab");
    const ByteView bundle = ByteView(packed).subspan(16);  // Without the store's prefix.

    // The first call names a folder that was not made, the second a length one byte beyond the
    // data.
    EXPECT_THROW(CreateFile(TempPath("none/whole"), bundle, bundle.size()), IoError);
    EXPECT_THROW(CreateFile(TempPath("whole"), bundle, bundle.size() + 1), ArgumentError);
    CreateFile(TempPath("whole"), bundle, bundle.size());
    // Only the first ten bytes are written, so the file opens but holds no bundle.
    CreateFile(TempPath("cut"), bundle, 10);

    const auto runner = World::Create()->AddComponent<Runner>();
    for (const char* name : {"whole", "cut", "missing"}) {
        const TaskHandle task = runner->StartTask(LoadLocal(TempPath(), name));
        // Each load ends before the next one starts, and the test stops here if one does not.
        ASSERT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
    }
    EXPECT_TRUE(World::Find("Door"));
    EXPECT_EQ(TakeErrors("cut is no bundle"), 1);
    EXPECT_EQ(TakeErrors(""), 1);
}

}  // namespace
