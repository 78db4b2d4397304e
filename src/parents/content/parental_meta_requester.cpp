/*
 * Builds the meta document's address from base, platform and file name, and passes it to the
 * neighbouring requester on creation.
 */
#include "parents/content/parental_meta_requester.h"

#include "engine/core/object.h"
#include "toolkit/platform_utils.h"
#include "toolkit/web_content_requester.h"

namespace VantoroUtils::VTToolkitUtilities::ForParents {

using namespace engine;
using AppUtils::Engine::WebContentRequester;
using AppUtils::PlatformUtils::Utils;

void ParentalMetaRequester::Created() {
  auto& requester = GetObject().Get<WebContentRequester>();
  if (_url.empty()) return requester._onRequestFail();
  // The only slash added is the one before the file name.
  requester.SendRequest(_url + Utils::GetPlatformString() + "/" + _fileName);
}

}  // namespace VantoroUtils::VTToolkitUtilities::ForParents
