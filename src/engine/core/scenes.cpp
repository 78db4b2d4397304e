/*
 * Queues scene loads and unloads and carries them out when their frame comes. Load, LoadAsync and
 * UnloadAsync go through Enqueue, which fails an unknown name at once; RunDueRequests later takes
 * the requests and marks them done. Open clears out old roots for a single load, builds the new
 * scene and then announces it. The active name decides which scene new roots join, so Open sets it
 * before the builder runs.
 */
#include "engine/core/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

struct Scenes::Request {
  int64_t dueFrame;
  // None unloads.
  std::optional<LoadMode> mode;
  std::string name;
  SceneOperation operation;
};

struct Scenes::State {
  std::vector<std::string> names;
  std::map<std::string, Builder> builders;
  std::map<std::string, std::string> aliases;
  std::vector<Request> requests;
  // Roots made before any scene is open belong to this one, and go with the first load.
  std::string activeName = "(none)";
  Event<const std::string&, LoadMode> loaded;

  std::string Resolve(std::string_view nameOrPath) const {
    const std::string name = LastSegment(nameOrPath);
    // An alias is followed once, not through a chain, and comes before a scene of the same name.
    return aliases.contains(name) ? aliases.at(name) : name;
  }
};

namespace {

constexpr int kAsyncFrames = 2;

}  // namespace

Wait SceneOperation::operator co_await() const {
  return Until([operation = *this] { return operation.IsDone(); });
}

void Scenes::Register(std::string name, Builder builder) {
  State& state = Service<State>();
  // Registering a name again replaces its builder but does not list it twice.
  if (state.builders.insert_or_assign(name, std::move(builder)).second) state.names.push_back(std::move(name));
}

void Scenes::RegisterAlias(std::string alias, std::string name) {
  Service<State>().aliases[std::move(alias)] = std::move(name);
}

std::vector<std::string> Scenes::Names() { return Service<State>().names; }

bool Scenes::Exists(std::string_view nameOrPath) {
  return Service<State>().builders.contains(Service<State>().Resolve(nameOrPath));
}

SceneOperation Scenes::Load(std::string_view nameOrPath, LoadMode mode) {
  return Enqueue(nameOrPath, {Time::Frame() + 1, mode});
}

SceneOperation Scenes::LoadAsync(std::string_view nameOrPath, LoadMode mode) {
  return Enqueue(nameOrPath, {Time::Frame() + kAsyncFrames, mode});
}

SceneOperation Scenes::UnloadAsync(std::string_view nameOrPath) {
  return Enqueue(nameOrPath, {Time::Frame() + kAsyncFrames, std::nullopt});
}

SceneOperation Scenes::Enqueue(std::string_view nameOrPath, Request request) {
  if (Exists(nameOrPath)) {
    request.name = Service<State>().Resolve(nameOrPath);
    Service<State>().requests.push_back(request);
  } else {
    log::Error("There is no scene \"{}\"", nameOrPath);
    *request.operation._state = SceneOperation::State::Failed;
  }
  return request.operation;
}

void Scenes::RunDueRequests() {
  std::vector<Request>& requests = Service<State>().requests;
  // Requests run in the order made: a LoadAsync in frame 10 is due in 12, and a Load made after
  // it, due in 11, waits behind it.
  while (!requests.empty() && requests.front().dueFrame <= Time::Frame()) {
    const Request request = std::move(requests.front());
    // Off the queue before it runs, since a builder may queue more and so move the vector. Such a
    // request is due in a later frame, so the loop ends.
    requests.erase(requests.begin());
    if (request.mode) {
      Open(request.name, *request.mode);
    } else {
      DestroyRoots([&](const std::string& scene) { return scene == request.name; });
    }
    *request.operation._state = SceneOperation::State::Done;
  }
}

void Scenes::Open(const std::string& name, LoadMode mode) {
  State& state = Service<State>();
  if (mode == LoadMode::Single) DestroyRoots([](const std::string& scene) { return !scene.empty(); });

  // New roots join the active scene, so an additive scene is the active one while its builder runs.
  const std::string before = std::exchange(state.activeName, name);
  Service<World>().BuildWhole([&] {
    Guard(nullptr, state.builders.at(name));
    // Set back inside the build, before the delayed Created and Enabled hooks, so that roots made
    // by those join the earlier scene.
    if (mode == LoadMode::Additive) state.activeName = before;
  });
  state.loaded(name, mode);
}

void Scenes::DestroyRoots(const std::function<bool(const std::string& scene)>& ofScene) {
  for (Object* root : Top().Children()) {
    if (ofScene(root->_scene)) root->Destroy();
  }
  // Destroy leaves the roots in place until the end of the frame; this removes them now, before
  // Open builds the next scene.
  Service<World>().DestroyDoomed();
}

const std::string& Scenes::ActiveName() { return Service<State>().activeName; }
Event<const std::string&, LoadMode>& Scenes::Loaded() { return Service<State>().loaded; }
Object& Scenes::Top() { return Service<World>().Top(); }

Object* Scenes::FindObject(std::string_view name) {
  Object* found = nullptr;
  Top().Visit(false, [&](Object& object) {
    // Visit cannot stop early, so the check on `found` keeps the first match. Inactive objects are
    // not found.
    if (!found && object.name == name && &object != &Top()) found = &object;
  });
  return found;
}

Object& Instantiate(const Template& build, Object* parent) {
  Ref<Object> root;
  Service<World>().BuildWhole([&] {
    root = build(parent ? *parent : Scenes::Top());
    // AddChild leaves the scene name empty, which would let a root built under the top outlive
    // scene loads; SetParent gives it the active scene.
    if (!parent) root->SetParent(nullptr);
  });
  return *root;
}

}  // namespace engine
