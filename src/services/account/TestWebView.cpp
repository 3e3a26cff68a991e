/*
 * Tries out the web view from a panel: the typed address goes to the SDK, and the answer comes
 * back through WebViewResults into the label as JSON. Start subscribes and OnDestroy unsubscribes
 * with the same stored listener.
 */
#include "services/account/TestWebView.h"

#include "platform/base/JsonRecords.h"
#include "platform/scene/ClickMethods.h"
#include "platform/scene/Fields.h"
#include "platform/sdk/Provider.h"
#include "platform/sdk/WebView.h"
#include "services/account/LoginHelper.h"

namespace QXGAME::QXBoard {

using namespace engine;

void TestWebView::OpenURL() {
    sdk::Installed().webView->OpenUrl(ipt_url->GetText(), sdk::WebViewOrientation::Auto, /*fullScreen=*/true,
                                      /*encodeUrl=*/true, /*extraJson=*/"", /*externalBrowser=*/false);
}

void TestWebView::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("ipt_url", ipt_url);
    fields("txt_ret", txt_ret);
}

void TestWebView::DeclareClickMethods(ClickMethods& methods) {
    Component::DeclareClickMethods(methods);
    methods("OpenURL", [this] { OpenURL(); });
}

void TestWebView::Start() {
    // Repeated panels are no trouble, since InitSDK acts only once.
    LoginHelper::InitSDK();
    // The listener holds a Ref and tests it, so a result that comes after the panel has gone is
    // ignored.
    showResult_ = [self = Ref<TestWebView>(this)](const sdk::WebViewResult& result) {
        if (self)
            self->txt_ret->SetText(WriteJson(ToJson(result)));
    };
    WebViewResults::OnMainThread().Add(showResult_);
}

void TestWebView::OnDestroy() {
    // The listener is empty if Start has not run.
    if (showResult_)
        WebViewResults::OnMainThread().Remove(showResult_);
}

}  // namespace QXGAME::QXBoard
