/*
 * Keeps a tree of objects in which a holder owns its children and a hidden top holds the roots.
 * Parent() hides that top while _holder reaches it, so code that edits child lists or the active
 * state goes through _holder. Each object caches whether it is active in the hierarchy, and
 * SetActive and SetParent bring that cache up to date through RefreshActive. Detach leaves _holder
 * as it was, so its caller must insert the object again.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(std::string objectName, Object* holder) : name(std::move(objectName)), _holder(holder) {
  _parentTransform = Parent();
  _activeInHierarchy = !holder || holder->_activeInHierarchy;
}

Object& Object::Create(std::string name) {
  Object& root = Service<World>().Top().AddChild(std::move(name));
  root._scene = Scenes::ActiveName();
  return root;
}

Object& Object::AddChild(std::string childName) {
  return *_children.emplace_back(new Object(std::move(childName), this));
}

Object& Object::At(Vec2 localPosition) {
  SetLocalPosition(localPosition);
  return *this;
}

void Object::Destroy() { Service<World>().Doom(*this); }

void Object::KeepAcrossScenes() { Parent() ? Parent()->KeepAcrossScenes() : _scene.clear(); }

Object* Object::Parent() const { return _holder && _holder->_holder ? _holder : nullptr; }

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
  if (parent && parent->IsUnder(*this)) throw std::logic_error("an object cannot be put under itself");
  const Affine before = LocalToWorld();
  const float rotation = Rotation();

  // Detach finds the object through its old holder, so it must come before _holder changes.
  std::unique_ptr<Object> self = Detach();
  _holder = parent ? parent : &Service<World>().Top();
  _holder->_children.push_back(std::move(self));
  _parentTransform = parent;
  _scene = Scenes::ActiveName();

  if (const Affine after = LocalToWorld(); keepWorldPlacement && after.IsInvertible()) {
    // Under a parent of scale 2, an axis of length 1 becomes 2, so the local scale is multiplied
    // by 1 / 2. When the new transform has no inverse, its axes may have no length to divide by,
    // and the local placement stays.
    localScale *= Vec2(length(before.x) / length(after.x), length(before.y) / length(after.y));
    SetRotation(rotation);
    SetPosition(before.origin);
  }
  RefreshActive();
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = _holder->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _holder->_children.erase(place);
  return self;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child with the name decides: if it lacks the rest of the path, a later namesake is
    // not tried.
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const auto& siblings = _holder->_children;
  return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  // The object is out of the list by now, so of three siblings ChildCount() gives 2, and an index
  // of 9 becomes 2, the end.
  _holder->_children.insert(_holder->_children.begin() + std::clamp(index, 0, _holder->ChildCount()), std::move(self));
}

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (_holder && _holder->IsUnder(ancestor));
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

Object& Object::SetActive(bool active) {
  _activeSelf = active;
  RefreshActive();
  return *this;
}

void Object::RefreshActive() {
  // Under an inactive holder, SetActive only changes the object's own flag and stops here.
  if (_activeInHierarchy == (_activeSelf && _holder->_activeInHierarchy)) return;
  // The whole subtree gets its new state before any hook runs, so that hooks see a consistent tree.
  std::vector<Component*> affected;
  // Holders are visited before their children, so each object reads a holder state that is already
  // new.
  Visit(true, [&](Object& object) {
    object._activeInHierarchy = object._activeSelf && object._holder->_activeInHierarchy;
    for (const auto& component : object._components) affected.push_back(component.get());
  });
  for (Component* component : affected) {
    if (!component->_object->_activeInHierarchy) component->StopAllRoutines();
    component->Sync();
  }
}

RectTransform& Object::Rect() {
  if (!_rect) {
    _rect = &Add<RectTransform>();
    _rect->anchoredPosition = _localPosition;
  }
  return *_rect;
}

void Object::Attach(std::unique_ptr<Component> component, size_t typeIndex) {
  component->_object = this;
  component->_typeIndex = typeIndex;
  _components.emplace_back(std::move(component))->Sync();
}

void Object::Remove(Component& component) {
  // Rect() would otherwise hand out the cached pointer after its component is gone.
  if (&component == _rect) _rect = nullptr;
  const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  // Held until the end of the method, so the destructor runs once the list no longer has the
  // component.
  const std::unique_ptr<Component> removed = std::move(*place);
  _components.erase(place);
}

void Object::Visit(bool includeInactive, const std::function<void(Object&)>& visitor) const {
  visitor(const_cast<Object&>(*this));
  // An index stands up to a visitor that adds children, which may reallocate the list.
  for (size_t i = 0; i < _children.size(); ++i) {
    if (includeInactive || _children[i]->_activeSelf) _children[i]->Visit(includeInactive, visitor);
  }
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no component {}", Path(), type.name()));
}

}  // namespace engine
