#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"

namespace engine {

// A node of the scene tree. The tree owns it; whoever keeps one beyond the present call holds a Ref.
// Memory is only released between hooks, so a plain reference is good until the caller returns or waits.
class Object final : public Transform {
 public:
  std::string name;

  // Makes a root object in the active scene.
  static Object& Create(std::string name);
  Object& AddChild(std::string childName);
  Object& At(Vec2 localPosition);
  // Takes effect at the end of the frame.
  void Destroy();
  // Lets the root above this object survive scene loads.
  void KeepAcrossScenes();

  Object* Parent() const;
  // A null parent makes it a root of the active scene. The local placement is kept, unless `keepWorldPlacement`.
  void SetParent(Object* parent, bool keepWorldPlacement = false);
  // A snapshot, so that a loop over it may change the hierarchy.
  std::vector<Object*> Children() const;
  int ChildCount() const { return int(_children.size()); }
  Object& Child(int index) const { return *_children.at(size_t(index)); }
  // By name or by a path such as "panel/title"; inactive children are found too.
  Object* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  // An index beyond the last makes it the last.
  void SetSiblingIndex(int index);
  // True for the object itself too.
  bool IsUnder(const Object& ancestor) const;
  std::string Path() const;

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  Object& SetActive(bool active);

  // Created and Enabled run at once, or, while a scene or template is being built, when it is whole.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);
  // The UI rectangle, added if there is none.
  RectTransform& Rect();

  // T is a component class or an interface. Find gives null where Get throws.
  template <class T>
  T* Find() const;
  template <class T>
  T& Get() const;
  // These two search the object itself too.
  template <class T>
  T* FindInParents() const;
  template <class T>
  T* FindInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindAllInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // Visits this object and those below it in hierarchy order. The visitor must not move objects.
  void Visit(bool includeInactive, const std::function<void(Object&)>& visitor) const;

 private:
  friend class Scenes;
  friend class World;

  Object(std::string objectName, Object* holder);
  void Attach(std::unique_ptr<Component> component, size_t typeIndex);
  void Remove(Component& component);
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  // The parent; for a root, the hidden top of the tree.
  Object* _holder;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  // Of a root: its scene, or empty when it survives scene loads.
  std::string _scene;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
};

template <std::derived_from<Component> T, class... Args>
T& Object::Add(Args&&... args) {
  static const size_t typeIndex = Component::NewTypeIndex();
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Attach(std::move(component), typeIndex);
  return added;
}

template <class T>
T* Object::Find() const {
  for (const auto& component : _components) {
    if (T* found = component->As<T>()) return found;
  }
  return nullptr;
}

template <class T>
T& Object::Get() const {
  T* found = Find<T>();
  if (!found) ThrowMissing(typeid(T));
  return *found;
}

template <class T>
T* Object::FindInParents() const {
  T* found = Find<T>();
  return found || !Parent() ? found : Parent()->FindInParents<T>();
}

template <class T>
T* Object::FindInChildren(bool includeInactive) const {
  const std::vector<T*> all = FindAllInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> Object::FindAllInChildren(bool includeInactive) const {
  std::vector<T*> all;
  Visit(includeInactive, [&](Object& object) {
    for (const auto& component : object._components) {
      if (T* found = component->As<T>()) all.push_back(found);
    }
  });
  return all;
}

}  // namespace engine
