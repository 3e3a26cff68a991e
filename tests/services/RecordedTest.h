/*
 * Gives tests a Lua state whose SDK and Java calls end up in one list of texts. The constructor
 * configures the application, installs the recorders and adds `Hear` to the scripts; a test then
 * runs code and compares the recorded calls. Reading the calls empties the list, so each
 * comparison covers what happened since the one before.
 */
#pragma once

#include "Recorders.h"
#include "platform/base/Strings.h"
#include "platform/scene/Application.h"
#include "platform/sdk/offline/OfflineProvider.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/lua/LuaTest.h"

namespace test {

/// Scripts over the recorders. `Hear(name)` gives a script function that records its calls among theirs.
class RecordedTest : public LuaTest {
protected:
    RecordedTest() {
        engine::Application::Configure(
            {TempPath("package"),
             data_,
             {.appVersion = "2.5", .gameId = 9876543210, .appKey = "secret", .updateServer = "update.test"}});

        // Starts from the offline provider because a provider with an unset module is refused; the
        // modules not replaced here stay offline ones.
        sdk::Provider provider = sdk::MakeOfflineProvider();
        provider.core = std::make_shared<RecordingCore>();
        provider.service = std::make_shared<RecordingService>();
        // One object serves four modules, so a test raises their events through `account_` alone.
        provider.accountService = account_;
        provider.login = account_;
        provider.tools = account_;
        provider.webView = account_;
        provider.voice = voice_;
        provider.makeUpdateFactory = [this] { return std::make_shared<RecordingUpdateFactory>(update_); };
        sdk::Install(std::move(provider));
        android::Install(java_);

        SetGlobal("Record", engine::Callback<void(Text, Text)>(&Record<std::string>));
        // select("#") counts nil arguments too, and tostring turns them into text, so the table
        // has no holes for table.concat to stumble over.
        Run(R"(function Hear(name)
            return function(...)
                local shown = {}
                for i = 1, select("#", ...) do shown[i] = tostring((select(i, ...))) end
                Record(name, table.concat(shown, ","))
            end
        end)");
    }

    /// The calls since the last time, with spaces between them and "~" for the data folder.
    std::string Calls() const {
        // The folder differs between runs or machines, so it is shortened to keep expected texts
        // fixed.
        return engine::ReplaceAll(fmt::format("{}", fmt::join(std::exchange(recordedCalls, {}), " ")), data_,
                                  "~");
    }

    // The result also includes calls recorded earlier but not yet read.
    std::string CallsOf(std::string_view code) {
        Run(code);
        return Calls();
    }

    std::string CallsOfFrames(int count) const {
        StepFrames(count);
        return Calls();
    }

    const std::string data_ = TempPath("data");
    const std::shared_ptr<RecordingAccount> account_ = std::make_shared<RecordingAccount>();
    const std::shared_ptr<RecordingVoice> voice_ = std::make_shared<RecordingVoice>();
    const std::shared_ptr<RecordingJava> java_ = std::make_shared<RecordingJava>();
    // Factories and managers refer to this object in place, so a change made by a test counts for
    // managers that already exist.
    UpdateScript update_;
};

}  // namespace test
