/*
 * Runs the splash as a chain: ShowSplash fades a logo in, OnFadedIn dims it after a pause, and the
 * end of that fade starts ShowSplash for the next logo. A watchdog runs beside the chain, and
 * whichever reaches EnterMain first activates Main.
 */
#include "app/startup/GameLoading.h"

#include <algorithm>
#include <utility>

#include "app/startup/NoticeBoxPanel.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"

using namespace engine;

namespace {

constexpr float kDimmedAlpha = 0.1f;
constexpr float kDimSeconds = 1;
constexpr float kWatchdogGraceSeconds = 2;

}  // namespace

void GameLoading::Awake() {
    // Each logo needs its own duration, so lists of different lengths skip the splash just as
    // empty ones do, but with an error in the log.
    if (LogLists.empty() || durations.empty()) {
        EnterMain();
    } else if (LogLists.size() != durations.size()) {
        LogError("闪屏设置错误");
        EnterMain();
    } else {
        StartTask(ShowSplash(0));
        StartTask(EnterMainWatchdog());
        NoticeBoxPanel::Instance()->Hide();
    }
}

void GameLoading::EnterMain() {
    // The flag is set before the lookup, so a failed search for Main is logged once and not tried
    // again.
    if (std::exchange(hasEnteredMain, true))
        return;
    if (!main)
        main = World::FindComponent<Main>(true);
    if (main)
        main->Owner().SetActive(true);
    else
        LogError("GameLoading.EnterMain failed: Main not found.");
}

FrameTask GameLoading::ShowSplash(int splashIndex) {
    if (hasEnteredMain)
        co_return;
    if (splashIndex >= std::ssize(LogLists)) {
        EnterMain();
        co_return;
    }
    StarLogo->SetSprite(LogLists.at(splashIndex));
    const float duration = durations.at(splashIndex);
    // With a duration of 3, the logo fades in for 2 seconds, holds for 1 and dims for 1, so the
    // next one starts after 4.
    tween = FadeTo(1, (duration + duration) / 3).OnComplete([=, this] { OnFadedIn(splashIndex, duration); });
}

void GameLoading::OnFadedIn(int splashIndex, float duration) {
    // Main starts while the last logo is still fully visible; the dimming below goes on
    // regardless.
    if (splashIndex + 1 >= std::ssize(LogLists))
        EnterMain();
    tween = FadeTo(kDimmedAlpha, kDimSeconds).SetDelay(duration / 3).OnComplete([=, this] {
        // The splash may have been hidden during the fade, and then the chain ends here.
        if (Owner().IsActiveInHierarchy())
            StartTask(ShowSplash(splashIndex + 1));
    });
}

Tween GameLoading::FadeTo(float alpha, float seconds) {
    // The fade starts from the logo's current alpha and gives the backgrounds the same value, so
    // they stay in step.
    const auto tint = [this](float value) {
        for (const Ref<Image>& image : {StarLogo, Bg, Bg1}) {
            if (image)
                image->SetColor({1, 1, 1, value});
        }
    };
    // As its target, this component outlasts every callback of the tween.
    return Tween::Float([this] { return StarLogo->GetColor().a; }, tint, alpha, seconds).SetTarget(this);
}

FrameTask GameLoading::EnterMainWatchdog() {
    float seconds = kWatchdogGraceSeconds;
    // Durations of 3 and 3 make 8 seconds, while the chain itself enters main after 6. A negative
    // duration counts as zero, so it cannot shorten the wait.
    for (const float duration : durations)
        seconds += std::max(duration, 0.0f);
    co_await WaitRealSeconds(seconds);
    EnterMain();
}

void GameLoading::Hide() {
    Owner().SetActive(false);
}

void GameLoading::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("StarLogo", StarLogo);
    fields("LogLists", LogLists);
    fields("durations", durations);
    fields("main", main);
    fields("Bg", Bg);
    fields("Bg1", Bg1);
}
