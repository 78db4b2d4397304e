/*
 * Fills the text once at start from the settings' version and the native build number: version 1.2
 * with build 34 reads "ver 1.2 (34)".
 */
#include "toolkit/app_build.h"

#include <fmt/core.h>

#include "engine/core/settings.h"
#include "engine/text/text.h"
#include "toolkit/my_native_bindings.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

void AppBuild::Start() {
  const std::string build = ::VTToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber();
  GetObject().Get<Text>().text = fmt::format("ver {} ({})", Settings::Current().version, build);
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
