#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The bridge to the phone's own classes. It knows the classes and members that the game uses, and answers them from
// the current Device.
//
//   const NativeValue packages = Bridge::CurrentActivity().Call("getPackageManager");
//   const NativeValue intent = packages.Call("getLaunchIntentForPackage", {appId});
//   if (!intent.IsNull()) Bridge::CurrentActivity().Call("startActivity", {intent});
namespace engine {

// An unknown class or member, wrong arguments, or what the called method throws.
struct BridgeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What crosses the bridge: null, an int, a string or an object.
class NativeValue {
 public:
  using Arguments = std::vector<NativeValue>;

  NativeValue() = default;
  NativeValue(int number) : _className("int"), _number(number) {}
  NativeValue(std::string text) : _className("java.lang.String"), _text(std::move(text)) {}
  NativeValue(const char* text) : NativeValue(std::string(text)) {}

  bool IsNull() const { return _className.empty(); }
  int AsInt() const { return As("int")._number; }
  std::string AsString() const { return As("java.lang.String")._text; }

  NativeValue Call(std::string_view method, const Arguments& arguments = {}) const;

 private:
  friend struct NativeObjects;

  const NativeValue& As(std::string_view className) const;

  std::string _className;
  std::string _text;
  int _number = 0;
};

class Bridge {
 public:
  static NativeValue CurrentActivity();
  static NativeValue New(std::string_view className, const NativeValue::Arguments& arguments = {});
  static NativeValue CallStatic(std::string_view className, std::string_view method,
                                const NativeValue::Arguments& arguments = {});
  static int StaticInt(std::string_view className, std::string_view field);
};

}  // namespace engine
