/*
 * Creates the objects behind the experiments, the analytics sender and the telemetry settings. The
 * experiments object outlives its scene, so it is looked up by name and made only if absent, while
 * the other two are made at every call. Under it, the poster and the requester each have a web
 * requester of their own that reports back to them.
 */
#include "scenes/services/app_services.h"

#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "services/ab_tests.h"
#include "services/analytics_sender.h"
#include "services/telemetry_settings.h"
#include "toolkit/web_content_requester.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities;
using namespace ABTests;

namespace {

// Client needs OnSuccess and OnFail methods that fit the requester's two events. Both components
// share one object, so they come and go together.
template <class Client>
Client& AddWebClient(Object& object) {
  auto& web = object.Add<AppUtils::Engine::WebContentRequester>();
  auto& client = object.Add<Client>();
  web._onRequestSuccess.Add(client, &Client::OnSuccess);
  web._onRequestFail.Add(client, &Client::OnFail);
  return client;
}

void AddExperiments() {
  const std::string& services = Settings::Current().services;
  Object& experiments = Object::Create("Experiments");
  // A slow answer comes after the intro has ended.
  experiments.KeepAcrossScenes();

  // Built before the requester, which is handed a reference to it below.
  auto& poster = AddWebClient<ABTestResultPoster>(experiments.AddChild("Poster"));
  poster._successUrl = services + "/ab/success";

  auto& requester = AddWebClient<ABTestRequester>(experiments.AddChild("Requester"));
  requester._requestUrl = services + "/ab/request";
  requester._activeTests = std::make_shared<ActiveABTestList>();
  requester._activeTests->_thisAppActiveTests = {{"parental-gate", AppStorageKey::ParentalGate}};
  requester._currentABTestType = AppStorageKey::ParentalGate;
  requester._poster = poster;
  // With no service address set, all three platform switches are off.
  requester._android = requester._ios = requester._amazon = !services.empty();
}

}  // namespace

void AddAppServices() {
  if (!Scenes::FindObject("Experiments")) AddExperiments();
  Object::Create("Analytics").Add<DUZ::Analytics::AnalyticsSender>();
  Object::Create("Telemetry").Add<TelemetrySettings>();
}
