#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "toolkit/engine_events.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// Sends requests, any number at once, and reports through its events. Deactivating its object drops them unreported.
class WebContentRequester : public engine::Component {
 public:
  Events::StringEngineEvent _onRequestSuccess;
  engine::Event<> _onRequestFail;
  // With the full address. A picture that fails is only logged.
  Events::Texture2DEngineEvent _onTextureRequestSuccess;

  void SendRequest(std::string url);
  // `path` lies under AppStorage::CdnDomain.
  void DownloadImage(const std::string& path);
  // Those asked for and not yet reported or given up.
  int PicturesInFlight() const { return *_picturesInFlight; }
  // The address of the last document that `_onRequestSuccess` reported, so that a listener that refuses it can say
  // which one it was.
  const std::string& AnsweredAddress() const { return _answeredAddress; }
  // `path` is the full address, and `postData` is JSON.
  void SendPostRequest(std::string path, std::string postData);

 private:
  engine::Task GetRequest(std::string url);
  engine::Task GetTextureRequest(std::string url);
  engine::Task PostRequest(std::string url, std::string postData);

  std::shared_ptr<int> _picturesInFlight = std::make_shared<int>(0);
  std::string _answeredAddress;
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
