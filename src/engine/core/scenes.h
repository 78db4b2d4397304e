#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

// A requested load or unload. Awaiting it goes on when it is done, whether or not it worked.
class SceneOperation {
 public:
  bool IsDone() const { return *_state != State::Pending; }
  bool Failed() const { return *_state == State::Failed; }
  Wait operator co_await() const;

 private:
  friend class Scenes;
  enum class State { Pending, Done, Failed };
  std::shared_ptr<State> _state = std::make_shared<State>(State::Pending);
};

enum class LoadMode { Single, Additive };

class Scenes {
 public:
  // Makes the scene's objects with Object::Create.
  using Builder = std::function<void()>;

  // The first scene registered is the one the app starts in; the order gives the build index.
  static void Register(std::string name, Builder builder);
  // Lets `alias` open the scene `name`, which stays the active name.
  static void RegisterAlias(std::string alias, std::string name);
  static std::vector<std::string> Names();
  static bool Exists(std::string_view nameOrPath);

  // A scene goes by its name or by a path that ends in it, as bundles list them. An unknown one is logged, and its
  // operation fails. Load happens at the start of the next frame; the asynchronous forms take a few frames.
  static SceneOperation Load(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);
  static SceneOperation LoadAsync(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);
  static SceneOperation UnloadAsync(std::string_view nameOrPath);

  static const std::string& ActiveName();
  // Raised once a scene's components are created, before they start.
  static Event<const std::string&, LoadMode>& Loaded();

  // The first active object of that name, in any scene.
  static Object* FindObject(std::string_view name);
  template <class T>
  static T* Find(bool includeInactive = false) {
    return Top().FindInChildren<T>(includeInactive);
  }
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive = false) {
    return Top().FindAllInChildren<T>(includeInactive);
  }
  // The hidden object above all roots.
  static Object& Top();

 private:
  friend class Engine;
  struct Request;
  struct State;

  static SceneOperation Enqueue(std::string_view nameOrPath, Request request);
  static void RunDueRequests();
  static void Open(const std::string& name, LoadMode mode);
  static void DestroyRoots(const std::function<bool(const std::string& scene)>& ofScene);
};

// Builds a subtree under the parent it is given, and returns its root.
using Template = std::function<Object&(Object& parent)>;

// Builds the template whole under `parent`, or as a root of the active scene, and then creates its components.
Object& Instantiate(const Template& build, Object* parent = nullptr);

}  // namespace engine
