/*
 * Answers calls to a phone's classes by looking up class name, member name and argument count in
 * one table. Constructors and static fields are entries there too, so New, CallStatic, StaticInt
 * and NativeValue::Call all end in Invoke. The handlers read or act on the current Device and
 * return plain values or objects made by NativeObjects. A call that matches no entry throws
 * BridgeError.
 */
#include "engine/device/bridge.h"

#include <fmt/core.h>

#include "engine/core/settings.h"
#include "engine/device/device.h"

namespace engine {

// Each object here is described by one text: an intent by its action or the app that it launches.
struct NativeObjects {
  // The public constructors of NativeValue make only null, ints and strings, so objects are made
  // here through friendship. The kind shares the field that holds the number of an int.
  static NativeValue Make(std::string_view className, std::string text = {}, int kind = 0) {
    NativeValue object(std::move(text));
    object._className = className;
    object._number = kind;
    return object;
  }
  // Throws when the object is of another class. The reference points into the object and is good
  // only as long as that lives.
  static const std::string& Text(const NativeValue& object, std::string_view className) {
    return object.As(className)._text;
  }
  static int Kind(const NativeValue& object) { return object._number; }
};

namespace {

using Self = const NativeValue&;
using Arguments = const NativeValue::Arguments&;

constexpr std::string_view kActivity = "android.app.Activity";
constexpr std::string_view kIntent = "android.content.Intent";
constexpr std::string_view kPackageInfo = "android.content.pm.PackageInfo";
constexpr std::string_view kPackageManager = "android.content.pm.PackageManager";
constexpr std::string_view kUri = "android.net.Uri";
constexpr std::string_view kVersion = "android.os.Build$VERSION";
constexpr std::string_view kVersionCodes = "android.os.Build$VERSION_CODES";
constexpr std::string_view kPlugin = "com.vantoro.mybindings.Bindings";
constexpr std::string_view kConstructor = "<init>";

// The first kind is 0, which is the default in Make, so an intent from NewIntent opens settings
// and only one from GetLaunchIntent launches an app.
enum IntentKind { kOpensSettings, kLaunchesApp };

NativeValue GetLocaleCode(Self, Arguments) { return Device::Current().LocaleTag(); }
NativeValue GetPackageName(Self, Arguments) { return Settings::Current().applicationId; }
NativeValue GetPackageManager(Self, Arguments) { return NativeObjects::Make(kPackageManager); }
NativeValue SystemVersion(Self, Arguments) { return Device::Current().SystemVersion(); }
// Serves both constructors in the table: the first argument must be a string, and a second one is
// ignored.
NativeValue NewIntent(Self, Arguments arguments) { return NativeObjects::Make(kIntent, arguments[0].AsString()); }
// Categories, flags and extras steer a phone's task stack and settings app, and neither exists here.
NativeValue SameIntent(Self intent, Arguments) { return intent; }

// The table holds plain function pointers, which carry no data, so the number is a template
// argument and each value gets a function of its own.
template <int kValue>
NativeValue Constant(Self, Arguments) {
  return kValue;
}

// The parts "package", "my.app" and null give "package:my.app"; the third part is ignored.
NativeValue UriFromParts(Self, Arguments arguments) {
  return NativeObjects::Make(kUri, arguments[0].AsString() + ":" + arguments[1].AsString());
}

NativeValue GetPackageInfo(Self, Arguments arguments) {
  const std::string appId = arguments[0].AsString();
  // A missing package throws here, whereas GetLaunchIntent answers null for it. Callers can tell
  // by either way whether an app is installed.
  if (!Device::Current().IsInstalled(appId)) throw BridgeError("The package " + appId + " is not installed");
  return NativeObjects::Make(kPackageInfo, appId);
}

NativeValue GetLaunchIntent(Self, Arguments arguments) {
  const std::string appId = arguments[0].AsString();
  return Device::Current().IsInstalled(appId) ? NativeObjects::Make(kIntent, appId, kLaunchesApp) : NativeValue();
}

NativeValue StartActivity(Self, Arguments arguments) {
  // Text checks the class first, so the kind below is read only from an intent and never from an
  // int.
  const std::string& target = NativeObjects::Text(arguments[0], kIntent);
  if (NativeObjects::Kind(arguments[0]) == kLaunchesApp) {
    Device::Current().OpenApp(target);
  } else {
    Device::Current().OpenSystemSettings(target);
  }
  return {};
}

// Handlers index their arguments without checking the size, so argumentCount must cover the
// highest index that the handler uses.
struct Member {
  std::string_view className;
  std::string_view name;
  std::size_t argumentCount;
  NativeValue (*answer)(Self, Arguments);
};

// The count must match exactly, so a member that takes one or two arguments needs two entries, as
// the Intent constructor has. Static fields are entries with no arguments.
constexpr Member kMembers[] = {
    {kPlugin, "GetLocaleCode", 0, GetLocaleCode},
    {kActivity, "getPackageName", 0, GetPackageName},
    {kActivity, "getPackageManager", 0, GetPackageManager},
    {kActivity, "startActivity", 1, StartActivity},
    {kPackageManager, "getPackageInfo", 2, GetPackageInfo},
    {kPackageManager, "getLaunchIntentForPackage", 1, GetLaunchIntent},
    {kUri, "fromParts", 3, UriFromParts},
    {kIntent, kConstructor, 1, NewIntent},
    {kIntent, kConstructor, 2, NewIntent},
    {kIntent, "addCategory", 1, SameIntent},
    {kIntent, "setFlags", 1, SameIntent},
    {kIntent, "putExtra", 2, SameIntent},
    {kVersion, "SDK_INT", 0, SystemVersion},
    {kVersionCodes, "N_MR1", 0, Constant<25>},
    {kVersionCodes, "O", 0, Constant<26>},
};

// A null value has an empty class name, which no entry has, so calling a method on null ends in
// the exception below.
NativeValue Invoke(std::string_view className, std::string_view name, Self self, Arguments arguments) {
  for (const Member& member : kMembers) {
    if (member.className == className && member.name == name && member.argumentCount == arguments.size()) {
      return member.answer(self, arguments);
    }
  }
  throw BridgeError(fmt::format("There is no {}.{} with {} arguments", className, name, arguments.size()));
}

}  // namespace

const NativeValue& NativeValue::As(std::string_view className) const {
  // The names must be equal; nothing is converted, so AsString on an int throws, and so does AsInt
  // on null.
  if (_className != className) throw BridgeError(fmt::format("Expected {}, not \"{}\"", className, _className));
  return *this;
}

NativeValue NativeValue::Call(std::string_view method, const Arguments& arguments) const {
  return Invoke(_className, method, *this, arguments);
}

NativeValue Bridge::CurrentActivity() { return NativeObjects::Make(kActivity); }

NativeValue Bridge::New(std::string_view className, const NativeValue::Arguments& arguments) {
  return CallStatic(className, kConstructor, arguments);
}

NativeValue Bridge::CallStatic(std::string_view className, std::string_view method,
                               const NativeValue::Arguments& arguments) {
  // A static call has no object, so the handler gets a null value as its self.
  return Invoke(className, method, {}, arguments);
}

int Bridge::StaticInt(std::string_view className, std::string_view field) {
  // A field is read as a call without arguments, and one that does not hold an int throws.
  return CallStatic(className, field).AsInt();
}

}  // namespace engine
