#pragma once

#include "engine/core/component.h"

namespace VantoroUtils::VTToolkitUtilities::ForParents {

// Asks for this store flavour's meta document through the WebContentRequester beside it.
class ParentalMetaRequester : public engine::Component {
 public:
  // Empty in a build without a service; the request then fails without being made.
  std::string _url;
  std::string _fileName;

 protected:
  void Created() override;
};

}  // namespace VantoroUtils::VTToolkitUtilities::ForParents
