#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace VTToolkitUtilities::VTToolkitUtilities::AppUtils::Engine {

// Turns a link id into an address and opens it, after the click of the SoundPlayer beside it if there is one. For a
// second afterwards it opens nothing. The ids "privacy", "terms", "vantoro", "contact_us" and "rate_us" need no row.
class LinkOpener : public engine::Component {
 public:
  struct LinkDictionary {
    std::string LinkId;
    std::string AppleLink;
    std::string GoogleLink;
    std::string AmazonLink;

    // Makes the link both the id and this store's address.
    void SetLink(const std::string& link);
  };

  static constexpr float kLockSeconds = 1;

  std::vector<LinkDictionary> _linkDictionaries;

  void OnButtonClick(std::string linkId);
  engine::Task OpenUrl(std::string linkId);
  void AddLink(const std::string& link);
  void ClearLinks() { _linkDictionaries.clear(); }

  // The top-level domain of the maker's site and mailbox.
  static std::string GetDomain();
  // Of "privacy", "terms" and "contact_us"; otherwise nothing.
  static std::optional<std::string> SmallPrintUrl(std::string_view linkId);
  static void SetContactUsUrl(std::string& url);
  static std::string FirstLetterToUpper(std::string text);

 private:
  std::string Resolve(const std::string& linkId);
  std::string LookUp(const std::string& linkId);
  void GoToUrl(const std::string& url);

  bool _canOpenUrl = true;
};

}  // namespace VTToolkitUtilities::VTToolkitUtilities::AppUtils::Engine
