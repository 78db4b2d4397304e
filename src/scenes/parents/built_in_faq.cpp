#include "engine/locale/catalogue.h"
#include "scenes/parents/parents_assets.h"
#include "scenes/parents/widgets.h"

namespace parents_ui {

using namespace engine;

using VantoroUtils::VTToolkitAppIntegration::ForParents::Pages::FaqContent;

namespace {

// Each question is the term "faq-<topic>-question", answered by "faq-<topic>-answer".
constexpr std::string_view kTopics[] = {"play", "offline", "sound", "reminders", "language", "progress", "updates"};
// Its answer names the store, which each language writes and inflects in its own way, so it has one term per store.
constexpr std::string_view kStoreTopic = "updates";

std::string_view StoreSuffix(Store store) {
  switch (store) {
    case Store::Amazon: return "-amazon";
    case Store::Ios: return "-ios";
    default: return "-google";
  }
}

std::string Answer(std::string_view topic, Store store) {
  return TranslatePart("faq-" + std::string(topic),
                       topic == kStoreTopic ? "-answer" + std::string(StoreSuffix(store)) : "-answer");
}

}  // namespace

std::shared_ptr<FaqContent> BuiltInFaq(Store store) {
  const auto faq = std::make_shared<FaqContent>();
  for (const std::string_view topic : kTopics) {
    faq->DropDowns.push_back(
        {TranslatePart("faq-" + std::string(topic), "-question"), StyleLinks(Answer(topic, store))});
  }
  return faq;
}

}  // namespace parents_ui
