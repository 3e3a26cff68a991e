#include <gmock/gmock.h>

#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "support/Folders.h"
#include "support/Logs.h"

namespace {

/// Every test is an application whose package is TempPath("package") and whose data folder is
/// TempPath("data").
class EngineEnvironment final : public testing::Environment {
    void SetUp() override {
        test::StartRecordingLog();
        engine::Application::Configure({test::TempPath("package"), test::TempPath("data")});
    }

    void TearDown() override {
        engine::FrameLoop::Shutdown();
        test::FailOnUntakenLogs();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return RUN_ALL_TESTS();
}
