#pragma once

// The names on which the Java side and the native side agree.

namespace engine::android {

/// Its static field holds the activity, or null.
inline constexpr char kPlayerClass[] = "qxboard.Player";
inline constexpr char kCurrentActivityField[] = "currentActivity";

/// A method of the activity, to be called before each call to the permission plug-in.
inline constexpr char kEnsurePermissionBridge[] = "EnsurePermissionBridge";

/// Its static methods take one JSON text, and answer later with a native result.
inline constexpr char kPermissionClass[] = "com.velmor.QXPermission.QXGamePermission";
inline constexpr char kRequestPermissions[] = "requestPermissions";
inline constexpr char kGetPermissions[] = "getPermissions";
inline constexpr char kSkipPermissions[] = "skipPermissions";

/// Its static method takes a path and the activity, and answers 0 for success.
inline constexpr char kInstallerClass[] = "qxboard.Installer";
inline constexpr char kInstallApk[] = "installAPK";

/// Where native results are posted (Messages.h).
inline constexpr char kResultObject[] = "AndroidPhoneInfo";
inline constexpr char kResultMethod[] = "OnRetCallBack";

}  // namespace engine::android
