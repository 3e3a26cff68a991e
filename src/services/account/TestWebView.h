#pragma once

#include "platform/scene/Component.h"
#include "platform/toolkit/text/InputField.h"
#include "services/account/WebViewResults.h"

namespace QXGAME::QXBoard {

/// A panel for trying the SDK's web view: it opens the address that was typed, and shows the result as JSON.
class TestWebView final : public engine::Component {
public:
    engine::Ref<engine::InputField> ipt_url;
    engine::Ref<engine::Text> txt_ret;

    /// For a button of the panel's template, which names it in its "onClick" (ClickCall.h).
    void OpenURL();

    void DeclareFields(engine::Fields& fields) override;
    void DeclareClickMethods(engine::ClickMethods& methods) override;

private:
    void Start() override;
    void OnDestroy() override;

    WebViewResults::Listener showResult_;
};

}  // namespace QXGAME::QXBoard
