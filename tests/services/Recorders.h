#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/android/Java.h"
#include "platform/sdk/Account.h"
#include "platform/sdk/Core.h"
#include "platform/sdk/Update.h"
#include "platform/sdk/VoiceEngine.h"
#include "platform/sdk/WebView.h"

// An SDK and a Java runtime that write down what they are asked, as "Name(first,second)".

namespace test {

namespace android = engine::android;
namespace sdk = engine::sdk;
using Text = const std::string&;

// Inline, so that the source files including this header share one list. It has no lock: record
// from one thread at a time.
inline std::vector<std::string> recordedCalls;

template <class T>
std::string Show(const T& value) {
    // An enum is shown as its number, so a log priority of 5 reads "5". The choice is made at
    // compile time, because fmt does not format an enum without a formatter of its own.
    if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(value));
    else
        return fmt::format("{}", value);
}

template <class... A>
void Record(Text name, const A&... arguments) {
    // The braces evaluate the arguments from left to right. Without arguments the list is empty
    // and the text becomes "Name()".
    const std::vector<std::string> shown{Show(arguments)...};
    recordedCalls.push_back(fmt::format("{}({})", name, fmt::join(shown, ",")));
}

struct RecordingCore final : sdk::Core {
    // The name is spelled out because __func__ holds just "Initialize", which would look the same
    // as the service's or the account's call.
    void Initialize() override { Record("Core.Initialize"); }
    void SetLogLevel(int level) override { Record(__func__, level); }
};

struct RecordingService final : sdk::Service {
    void Initialize(const sdk::AppIdentity& app) override {
        Record("Service.Initialize", app.gameId, app.appKey);
    }
    void SetLogger(sdk::LogPriority priority, LogHandler handler) override {
        Record(__func__, priority);
        // Sends a line through the handler at once, so a test can check what the host does with
        // SDK log output.
        handler(sdk::LogPriority::Error, "to be dropped");
    }
};

// Joins four interfaces in one object. The queries below return their answers without recording,
// so they leave no trace in the expected texts.
struct RecordingAccount final : sdk::AccountService, sdk::LoginModule, sdk::AccountTools, sdk::WebView {
    void SetDebug(bool debug) override { Record(__func__, debug); }
    void Initialize() override { Record(__func__); }
    void Login(Text a, Text b, Text c, Text d) override { Record(__func__, a, b, c, d); }
    void AutoLogin() override { Record(__func__); }
    void QueryUserInfo() override { Record(__func__); }
    void CheckLogin(Text a, Text b, Text c, Text d) override { Record(__func__, a, b, c, d); }
    bool SwitchUser(bool launchUser) override { return launchUser; }
    void Logout(Text a, Text b, bool c) override { Record(__func__, a, b, c); }
    void Check(Text a, Text b, Text c, Text d) override { Record(__func__, a, b, c, d); }
    void ChannelPermissionAuth(Text a, Text b, Text c, Text d) override { Record(__func__, a, b, c, d); }
    void CheckUniversalLink(Text a, Text b, Text c) override { Record(__func__, a, b, c); }
    // The two getters return different ids, so a mix-up between them shows.
    sdk::LoginResult GetLoginRet() override { return {{}, "present"}; }
    sdk::LoginResult GetWakeUpLoginRet() override { return {{}, "waking"}; }
    void ClearWakeUpLoginRet() override { Record(__func__); }
    // True for 'a' and 'b' but false for 'b' and 'a', which catches swapped arguments.
    bool IsAppInstalled(Text channel, Text extra) override { return channel + extra == "ab"; }
    void OpenUrl(Text a, sdk::WebViewOrientation b, bool c, bool d, Text e, bool f) override {
        Record(__func__, a, b, c, d, e, f);
    }
};

struct RecordingVoice final : sdk::VoiceEngine {
    using Error = sdk::VoiceError;
    using Language = sdk::SpeechLanguage;

    /// With a number that the host cannot have made up.
    template <class... A>
    Error Answer(Text name, const A&... arguments) {
        // Recorded first, then answered with 77, so a test can check both that the call arrived
        // and that its code was passed on unchanged.
        Record(name, arguments...);
        return Error{77};
    }

    void EnableLog(bool on) override { Record(__func__, on); }
    Error SetAppInfo(Text a, Text b, Text c) override { return Answer(__func__, a, b, c); }
    Error Initialize() override { return Answer(__func__); }
    Error SetMode(sdk::VoiceMode mode) override { return Answer(__func__, mode); }
    Error Poll() override { return Answer(__func__); }
    Error Pause() override { return Answer(__func__); }
    Error Resume() override { return Answer(__func__); }
    Error ResumeBGMPlay() override { return Answer(__func__); }
    Error ApplyMessageKey(int a) override { return Answer(__func__, a); }
    // Both overloads record the same name; the number of arguments tells them apart.
    Error ApplyMessageKey(Text a, int b, int c) override { return Answer(__func__, a, b, c); }
    Error StartRecording(Text a) override { return Answer(__func__, a); }
    Error StopRecording() override { return Answer(__func__); }
    Error UploadRecordedFile(Text a, int b) override { return Answer(__func__, a, b); }
    Error DownloadRecordedFile(Text a, Text b, int c, bool d) override {
        return Answer(__func__, a, b, c, d);
    }
    Error PlayRecordedFile(Text a) override { return Answer(__func__, a); }
    Error StopPlayFile() override { return Answer(__func__); }
    Error SpeechToText(Text a, Language b, int c) override { return Answer(__func__, a, b, c); }
    Error TextToSpeech(Text a, Language b, int c, int d) override { return Answer(__func__, a, b, c, d); }
    Error TextToSpeechFile(Text a, Language b, Text c, int d, float e, float f, int g) override {
        return Answer(__func__, a, b, c, d, e, f, g);
    }
};

// Owned by the test and read by the factory and its managers at the moment of each call, not
// copied.
struct UpdateScript {
    // When false, CreateManager returns null.
    bool makesManager = true;

    /// Raised in the next drive.
    std::function<void(sdk::UpdateListener&)> notices;
};

/// Borrows its factory and its data source, so that the sanitizer sees if the host frees one too early.
struct RecordingUpdate final : sdk::UpdateManager {
    // `script` is a reference to the factory's own pointer, not a copy of it. Reading it therefore
    // touches the factory's memory, and using `source` touches the data source, so both must
    // outlive the manager.
    RecordingUpdate(UpdateScript* const& script, sdk::UpdateListener& listener, sdk::UpdateDataSource& source)
        : script_(script), listener_(listener), source_(source) {}

    void Initialize(const sdk::UpdateOptions& o, bool firstExtract, bool chinese) override {
        Record(__func__, o.Type, o.ChannelId, o.Gray, o.Server, o.ConnectorType, o.CreateDifferenceList,
               firstExtract, chinese);
    }
    void Start() override {
        // The versions are asked of the data source at the start, not when the manager is made.
        Record(__func__, source_.GetCurrentProgramVersion(), source_.GetCurrentSourceVersion());
    }
    void Drive() override {
        Record(__func__);
        // The notices are taken out before they run, so they are raised once, and a callback may
        // set new ones for the next drive. The local copy also stays valid if the script changes
        // meanwhile.
        if (const auto notices = std::exchange(script_->notices, nullptr)) {
            notices(listener_);
            // Uses the data source and the factory's pointer again after the listener has run, in
            // case the host let go of either during a notice.
            Record("Noticed", source_.GetCurrentSourceVersion(), script_->makesManager);
        }
    }
    void Continue() override { Record(__func__); }
    void Stop() override { Record(__func__); }
    // Fits in 32 unsigned bits but exceeds the signed limit of 2,147,483,647, so a signed
    // conversion on the way would show as a negative speed.
    std::uint32_t GetDownloadSpeed() override { return 4'000'000'000; }

private:
    UpdateScript* const& script_;
    sdk::UpdateListener& listener_;
    sdk::UpdateDataSource& source_;
};

struct RecordingUpdateFactory final : sdk::UpdateFactory {
    explicit RecordingUpdateFactory(UpdateScript& script) : script_(&script) {}

    std::shared_ptr<sdk::UpdateManager> CreateManager(
        engine::Ref<sdk::UpdateListener> listener, std::shared_ptr<sdk::UpdateDataSource> source) override {
        // The manager receives plain references, so it keeps neither listener nor source alive;
        // the caller has to.
        return script_->makesManager ? std::make_shared<RecordingUpdate>(script_, *listener, *source)
                                     : nullptr;
    }

private:
    // Managers refer to this very member, so it must stay valid as long as they are used.
    UpdateScript* script_;
};

struct RecordingJava final : android::Runtime {
    // A class, object or activity, known by its name alone. Instance calls are written with ":"
    // and static ones with ".", as in "second:ring()" and "new
    // qxboard.Installer.installAPK(a.apk,activity)".
    struct Handle final : android::Handle {
        Handle(RecordingJava& runtime, std::string handleName) : java(runtime), name(std::move(handleName)) {}

        android::Value Call(Text method, const android::Arguments& arguments) override {
            return Answer(name + ":" + method, arguments);
        }
        android::Value CallStatic(Text method, const android::Arguments& arguments) override {
            return Answer(name + "." + method, arguments);
        }
        android::Value GetStatic(Text field) override {
            // An empty activity name stands for a runtime without one: the field is then null, as
            // is any other field.
            const bool found = field == "currentActivity" && !java.activity.empty();
            return found ? java.OpenClass(java.activity) : nullptr;
        }

        android::Value Answer(Text call, const android::Arguments& arguments) {
            std::vector<std::string> shown;
            for (const android::Value& argument : arguments) {
                const auto* handle = std::get_if<std::shared_ptr<android::Handle>>(&argument);
                // A handle is shown by its name and anything else must be a string; another type
                // makes std::get throw. The cast relies on the handle having been made by this
                // runtime.
                shown.push_back(handle ? static_cast<Handle&>(**handle).name
                                       : std::get<std::string>(argument));
            }
            Record(call, fmt::format("{}", fmt::join(shown, ",")));
            // The call is already recorded when it throws, so a failed call still appears in the
            // list. Matching the end lets "ring" fit "second:ring", but an empty `failing` would
            // match each call, which is why its default is a word.
            if (call.ends_with(java.failing))
                throw engine::Error("Java threw");
            return java.answer;
        }

        // A reference, so handles made earlier follow later changes to the answer and the failing
        // method.
        RecordingJava& java;
        std::string name;
    };

    std::shared_ptr<android::Handle> OpenClass(Text name) override {
        return std::make_shared<Handle>(*this, name);
    }
    // The prefix becomes part of the handle's name and so marks calls made on a new object.
    // Creating it records nothing.
    std::shared_ptr<android::Handle> NewObject(Text name) override { return OpenClass("new " + name); }

    /// Empty for none.
    std::string activity = "activity";

    /// The name of a method that throws.
    std::string failing = "none";

    // Returned by each call that does not throw, whatever its method. Until a test sets it, it
    // holds the variant's default value, which a call expecting a float rejects.
    android::Value answer;
};

}  // namespace test
