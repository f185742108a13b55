// A part of a game object. Components are owned by their object and destroyed with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const { return transform_; }
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class EngineInternals;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, which it keeps for its whole life
    // The engine's number for the component's class and its place in the engine's list of
    // that class's components (the index behind FindObjectsOfType).
    uint32_t kind_ = UINT32_MAX;
    uint32_t kindIndex_ = 0;
};

}  // namespace engine
