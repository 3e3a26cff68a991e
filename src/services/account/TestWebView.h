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

    void OpenURL();

    void DeclareFields(engine::Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;

    WebViewResults::Listener showResult_;
};

}  // namespace QXGAME::QXBoard
