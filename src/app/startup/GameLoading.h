#pragma once

#include <memory>
#include <vector>

#include "app/startup/Main.h"
#include "core/MonoSingleton.h"
#include "platform/scene/Tween.h"
#include "platform/toolkit/graphics/Image.h"

/// The splash. It shows its logos one after another and activates Main when the last has faded in; without a
/// usable list of logos it does so at once. It stays on the screen until it is hidden.
class GameLoading final : public QXGAME::QXBoard::MonoSingleton<GameLoading> {
public:
    engine::Ref<engine::Image> StarLogo;
    std::vector<std::shared_ptr<engine::Sprite>> LogLists;

    /// For each logo, in seconds: it fades in over two thirds of this and holds for one, then dims for a
    /// second.
    std::vector<float> durations;

    /// Looked up in the scene when it is not set.
    engine::Ref<Main> main;

    /// Backgrounds that fade with the logo. Either may be left out.
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Image> Bg1;

    /// Activates the main object. Only the first call does anything.
    void EnterMain();

    engine::FrameTask ShowSplash(int splashIndex);

    /// Enters main two seconds of real time after the logos should have ended, in case their fades never do.
    engine::FrameTask EnterMainWatchdog();

    void Hide();
    void DisAppear() {}

    void DeclareFields(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override { tween.Kill(); }

    engine::Tween FadeTo(float alpha, float seconds);
    void OnFadedIn(int splashIndex, float duration);

    bool hasEnteredMain = false;
    engine::Tween tween;
};
