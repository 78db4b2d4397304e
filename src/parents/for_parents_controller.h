#pragma once

#include "parents/content/page_content.h"
#include "parents/for_parents_settings.h"
#include "parents/layout/menu_adjuster.h"
#include "toolkit/preloader.h"
#include "toolkit/web_content_requester.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using VTToolkitUtilities::AppUtils::Engine::Preloader;
using VTToolkitUtilities::AppUtils::Engine::WebContentRequester;

// Builds and switches the pages of the parents' area, and keeps their content in step with the service and the cache
// (content/content_sync.cpp). Expects a SoundPlayer beside it.
class ForParentsController : public engine::Component {
 public:
  // Replaced by the settings resource, unless `_useDefaultSettings`.
  std::shared_ptr<ForParentsSettings> _settings;
  bool _useDefaultSettings = false;
  // Lays out the top bar, the side menu and the pages.
  engine::Ref<engine::Object> _canvas;
  engine::Ref<engine::LayoutElement> _menu;
  engine::Ref<engine::Object> _menuItemsContainer;
  // Carries the scroll view of the pages.
  engine::Ref<engine::Object> _pagesContainer;
  engine::Ref<engine::RectTransform> _viewport;
  engine::Ref<Preloader> _preloader;
  engine::Template _menuItemTemplate;
  engine::Ref<WebContentRequester> _webContentRequester;
  // Asks for the meta document, which names the data document that `_webContentRequester` then asks for.
  engine::Ref<WebContentRequester> _metaRequester;
  std::vector<std::shared_ptr<PageData>> _pagesData;
  std::vector<std::shared_ptr<Pages::IParentalContent>> _pagesContent;

  void ShowPage(MenuItemAdjuster& item);
  // For every change of the screen's shape.
  void UpdateLayout();
  void OnSystemBackButtonClick();
  void OnBackButtonClick();

  // Takes both the meta document and the data document.
  void CheckContentUpdate(const std::string& json);
  void OnTextureDownloaded(const std::string& url, Pages::Picture texture);
  void LoadExistContent();

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void Init();
  void RemovePlaceholders();
  void BuildPages();
  MenuItemAdjuster& BuildPage(const PageData& data);
  MenuAdjuster& Menu() const { return _menu->GetObject().Get<MenuAdjuster>(); }
  void SetVerticalCanvas();
  void SetHorizontalCanvas();
  void SetViewportTop(float offset);

  void CheckMetaDocument(const Pages::ForParentsMetaData& meta);
  void RejectDocument(std::string_view reason);
  const std::string& DocumentAddress() const;
  void SaveUpdatedContent();
  void ShowDocument(Pages::ForParentsData data);
  void SetTextContent();
  void ParseImageData();
  engine::Task LoadLocalImages();
  engine::Task LoadWebImages();
  void OnPictureStored(const std::vector<Pages::ImageRecord>& records, bool isStored);
  void FinishUpdate();

  engine::Ref<MenuItemAdjuster> _activeItem;

  // Set once this visit's meta document has arrived.
  std::optional<std::string> _pictureRoot;
  std::string _currentMetaMd5Hash;
  bool _dataRequested = false;
  // The data document as received, until it is committed.
  std::string _jsonData;
  Pages::ForParentsData _forParentsData;
  // In the cache and not yet loaded.
  std::vector<Pages::ImageRecord> _localImages;
  std::vector<Pages::ImageRecord> _webImages;
  // How many of `_webImages` are still without their picture.
  int _webImagesCount = 0;
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
