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

// The leak checker guesses where the thread-local storage of a loaded library (the OpenGL driver) lies, and
// crashes when it guesses wrong.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return RUN_ALL_TESTS();
}
