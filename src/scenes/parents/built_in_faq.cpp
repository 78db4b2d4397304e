#include "scenes/parents/parents_assets.h"
#include "scenes/parents/widgets.h"

namespace parents_ui {

using namespace engine;

using VantoroUtils::VTToolkitAppIntegration::ForParents::Pages::FaqContent;

namespace {

std::string StoreName(Store store) {
  switch (store) {
    case Store::Amazon: return "the Amazon Appstore";
    case Store::Ios: return "the App Store";
    default: return "Google Play";
  }
}

}  // namespace

std::shared_ptr<FaqContent> BuiltInFaq(Store store) {
  const auto faq = std::make_shared<FaqContent>();
  faq->DropDowns = {
      {"How is the game played?",
       "Your child picks a pack and then a picture. They tap the dots, scratch the drawing into colour and put its six "
       "pieces back together. A finished picture earns a star, and can be played again at any time."},
      {"Does it work without the internet?",
       "Yes. A pack that shows a download sign needs a connection once; after that it is on your device."},
      {"How do I turn the sound off?",
       "Settings has one switch for the music and one for the sound effects. The game remembers your choice."},
      {"How do I stop the reminders?",
       "Open Settings and tap Notifications. That takes you to your device's own settings for this game."},
      {"How do I change the language?", "The game follows the language of your device, and knows 42 of them."},
      {"Where is my child's progress kept?",
       "On this device only: there is no account. Removing the game removes the stars too. You can read more in our " +
           Link("privacy", "privacy policy") + "."},
      {"How do I get updates?", "New versions come through " + StoreName(store) +
                                    ", and keep your child's progress. If something does not work, please " +
                                    Link("contact_us", "write to us") + "."},
  };
  return faq;
}

}  // namespace parents_ui
