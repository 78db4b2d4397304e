#pragma once

#include "engine/core/settings.h"
#include "parents/content/page_content.h"
#include "parents/for_parents_settings.h"

// The settings assets of the parents' area.
void RegisterParentsAssets();

namespace parents_ui {

inline constexpr const char* kUiSounds = "parents/UIKitSounds";
inline constexpr const char* kProductsContent = "parents/ProductsContent";
inline constexpr const char* kHomeContent = "parents/HomeContent";
inline constexpr const char* kFaqContent = "parents/FaqContent";
inline constexpr const char* kDownloadsContent = "parents/DownloadsContent";

// In the menu's order, hidden ones too.
std::vector<std::shared_ptr<VantoroUtils::VTToolkitAppIntegration::ForParents::PageData>> AllPages();

std::shared_ptr<VantoroUtils::VTToolkitAppIntegration::ForParents::Pages::FaqContent> BuiltInFaq(engine::Store store);

}  // namespace parents_ui
