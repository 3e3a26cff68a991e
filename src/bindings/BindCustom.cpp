#include "bindings/BindCustom.h"

#include "bindings/chart/ChartBindings.h"
#include "bindings/core/CoreBindings.h"
#include "bindings/guides/GuideBindings.h"
#include "bindings/library/LibraryBindings.h"
#include "bindings/net/NetBindings.h"
#include "bindings/panels/PanelBindings.h"
#include "bindings/resources/ResourceBindings.h"
#include "bindings/services/SdkBindings.h"
#include "bindings/services/ServiceBindings.h"
#include "bindings/text/TextBindings.h"
#include "bindings/widgets/WidgetBindings.h"

namespace bindings {

std::vector<Entry> BindCustom::GetBindList() {
    // clang-format off
    return {
        BindListInt,
        BindString,

        BindAssetBundleManagerAccessor,
        BindAssetBundleManager,
        BindResourceManager,
        BindSceneLoadManager,
        BindQXGameCall,

        BindQXButtonClick,
        BindQXScrollExpand,

        BindNativeManagerAccessor,
        BindNativeManager,

        BindQXGameCircleScrollView,

        BindGameDataUtils,
        BindInputHelper,
        BindBaseResult,

        BindSoundManagerAccessor,
        BindSoundManager,
        BindLuaFaceManagerAccessor,
        BindLuaFaceManager,
        BindLuaFaceData,
        BindLuaFaceBase,
        BindFaceLevel,
        BindLevelType,
        BindFacePopup,
        BindPopupType,

        BindNetworkManagerAccessor,
        BindNetworkManager,
        BindNetworkProtocol,
        BindNetworkConst,
        BindSession,
        BindByteBuffer,

        BindGameObjectPoolManagerAccessor,
        BindGameObjectPool,

        BindQXGameLog,
        BindTimeTools,
        BindTimeTickTools,
        BindByteTools,
        BindFileTools,
        BindRandomTools,
        BindNetworkTools,
        BindAESEncryptTool,

        BindEventPenetrate,
        BindQXGuideMask,

        BindSDKManagerAccessor,
        BindSDKManager,
        BindGVoiceMgrAccessor,
        BindGVoiceMgr,
        BindSdkVoiceEngine,
        BindSdkVoiceEvent,
        BindSdkVoiceCompletion,
        BindSdkSpeechLanguage,
        BindSdkVoiceError,

        BindHttpManagerAccessor,
        BindHttpManager,

        BindHrefTextEx,

        BindLoginHelper,
        BindSdkAccountResult,
        BindSdkLoginResult,
        BindSdkChannel,
        BindSdkAccountMethod,
        BindSdkAccountOperations,
        BindSdkAccountService,
        BindSdkLoginModule,
        BindSdkAccountTools,
        BindSdkPrivacySettings,
        BindSdkWebView,
        BindSdkWebViewOrientation,
        BindSdkWebViewResult,

        BindSdkUpdateFactory,
        BindSdkUpdateManager,
        BindUpdateDataSourceUpdate,
        BindSdkCore,
        BindSdkAppIdentity,
        BindSdkService,
        BindSdkUpdateOptions,
        BindSdkNewVersionInfo,
        BindSdkMessageBoxType,
        BindSdkUpdateType,
        BindSdkUpdateStage,
        BindDolphinMgrAccessor,
        BindDolphinMgr,

        BindLoadImageHelper,

        BindQXJson,

        BindUIPointerOtherAreaCall,

        BindChartBase,
        BindLineChart,
    };
    // clang-format on
}

}  // namespace bindings
