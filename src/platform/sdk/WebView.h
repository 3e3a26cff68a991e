#pragma once

#include <string>

#include "platform/base/ConcurrentEvent.h"
#include "platform/sdk/AccountResults.h"

namespace engine::sdk {

enum class WebViewOrientation { Auto = 1, Portrait, Landscape };
BOOST_DESCRIBE_ENUM(WebViewOrientation, Auto, Portrait, Landscape)

/// The account service's in-app browser.
class WebView {
public:
    virtual ~WebView() = default;

    /// May be raised on any thread.
    ConcurrentEvent<const WebViewResult&> onResult;

    virtual void OpenUrl(const std::string& url, WebViewOrientation orientation, bool fullScreen,
                         bool encodeUrl, const std::string& extraJson, bool externalBrowser) = 0;
};

}  // namespace engine::sdk
