#include <gmock/gmock.h>

#include "support/Logs.h"

namespace {

class EngineEnvironment final : public testing::Environment {
    void SetUp() override { test::StartRecordingLog(); }
    void TearDown() override { test::FailOnUntakenLogs(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return RUN_ALL_TESTS();
}
