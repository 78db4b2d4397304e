/*
 * Asks Android, through the bridge, for the locale, the SDK level and installed packages, and
 * opens the system's settings pages. Each page has a function that builds its intent, and
 * OpenSettingsPage calls that function and starts the result. The build number comes from a
 * bundled text resource instead.
 */
#include "toolkit/my_native_bindings.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/device/bridge.h"
#include "engine/store/json.h"

using namespace engine;

namespace VTToolkitUtilities::NativeBindings {
namespace {

constexpr char kIntent[] = "android.content.Intent";
constexpr int kNewTaskFlag = 0x10000000;

NativeValue DetailsIntent(const NativeValue& packageName) {
  // Gives a URI of the form package:name, which tells the details page which app to show. The last
  // argument is the fragment, which is left out.
  const NativeValue uri = Bridge::CallStatic("android.net.Uri", "fromParts", {"package", packageName, NativeValue()});
  const NativeValue intent = Bridge::New(kIntent, {"android.settings.APPLICATION_DETAILS_SETTINGS", uri});
  intent.Call("addCategory", {"android.intent.category.DEFAULT"});
  // setFlags replaces the flags already on the intent, so a further flag has to be combined into
  // this value.
  intent.Call("setFlags", {kNewTaskFlag});
  return intent;
}

NativeValue NotificationsIntent(const NativeValue& packageName) {
  const NativeValue intent = Bridge::New(kIntent, {"android.settings.APP_NOTIFICATION_SETTINGS"});
  intent.Call("putExtra", {"android.provider.extra.APP_PACKAGE", packageName});
  return intent;
}

// The intent is built inside the try, so a bridge error from makeIntent is logged just like one
// from startActivity. The caller is not told of either.
void OpenSettingsPage(NativeValue (*makeIntent)(const NativeValue& packageName)) {
  try {
    const NativeValue activity = Bridge::CurrentActivity();
    activity.Call("startActivity", {makeIntent(activity.Call("getPackageName"))});
  } catch (const BridgeError& error) {
    log::Error("{}", error.what());
  }
}

}  // namespace

std::string MyNativeBindings::_getPreferenceLanguageString() {
  return Bridge::CallStatic("com.vantoro.mybindings.Bindings", "GetLocaleCode").AsString();
}

std::string MyNativeBindings::GetBuildNumber() {
  const std::string config = Resources::LoadText("android-runtime-config").value_or("");
  // Text that does not parse is replaced by a default Json, so the lookup runs either way.
  return Json::Parse(config).value_or(Json())["appVersionCode"].AsText();
}

// getPackageInfo throws for a package it cannot find, and that is the answer no. The package
// manager is fetched before the try, so an error there reaches the caller.
bool MyNativeBindings::CanOpenApplication(const std::string& bundle) {
  const NativeValue packages = Bridge::CurrentActivity().Call("getPackageManager");
  try {
    packages.Call("getPackageInfo", {bundle, 0});
    return true;
  } catch (const BridgeError&) {
    return false;
  }
}

void MyNativeBindings::OpenNotificationIntent() {
  // N_MR1 is API level 25, so the notification page is used from level 26 on.
  const bool hasNotificationPage = getSDKInt() > GetVersionCode("N_MR1");
  OpenSettingsPage(hasNotificationPage ? NotificationsIntent : DetailsIntent);
}

void MyNativeBindings::openSettingIntent() { OpenSettingsPage(DetailsIntent); }

int MyNativeBindings::getSDKInt() { return Bridge::StaticInt("android.os.Build$VERSION", "SDK_INT"); }

int MyNativeBindings::GetVersionCode(const std::string& code) {
  return Bridge::StaticInt("android.os.Build$VERSION_CODES", code);
}

}  // namespace VTToolkitUtilities::NativeBindings
