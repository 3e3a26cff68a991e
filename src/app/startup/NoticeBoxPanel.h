#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/text/Text.h"

/// A confirmation dialog for the time before the scripts run. Its buttons are those of its children
/// "BtnCancel" and "BtnConfirm"; it does without one that is missing. Either button calls back and hides it.
class NoticeBoxPanel final : public QXGAME::QXBoard::MonoSingleton<NoticeBoxPanel> {
public:
    engine::Ref<engine::Button> BtnCancal;
    engine::Ref<engine::Button> BtnConfirm;
    engine::Ref<engine::Text> Content;
    engine::Action BtnCancalClickCallBack;
    engine::Action BtnConfirmClickCallBack;

    void ShowTips(std::string content, engine::Action ok, engine::Action cancel);
    void Hide();

    void RegisterCancanCallBack(engine::Action callback) { BtnCancalClickCallBack = std::move(callback); }
    void RegisterConfigrmCallBack(engine::Action callback) { BtnConfirmClickCallBack = std::move(callback); }

    void DeclareFields(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;

    void Listen(engine::Ref<engine::Button> button, engine::Action NoticeBoxPanel::*callback);
};
