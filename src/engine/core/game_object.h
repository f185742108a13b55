// A named scene object with a tag, a layer, an active flag, a transform and components.
// Objects are owned by the engine; game code keeps `Ref<GameObject>` handles.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/method_table.h"
#include "engine/core/transform.h"

namespace engine {

class Behaviour;
class GameObject;
void DontDestroyOnLoad(GameObject* obj);

class GameObject final : public Object {
  public:
    // A new active object at the origin of its parent (the scene root without one).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (a UI rect).
    template <class TransformT>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateImpl(std::move(name), std::make_unique<TransformT>(), parent);
    }

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* GetTransform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The first live component of that kind. Answers are remembered per kind until the
    // object's components change (one is added, marked destroyed or removed): game code asks
    // the same objects for the same kinds every frame, and each cast compares type names.
    template <class T>
    T* GetComponent() const {
        const void* kind = &kKindKey<T>;
        for (const auto& [k, found] : found_)
            if (k == kind) return static_cast<T*>(found);
        T* answer = nullptr;
        for (const auto& c : components_)
            if (!c->IsDestroying())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    answer = t;
                    break;
                }
        found_.emplace_back(kind, answer);
        return answer;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (!GetComponent<T>()) return out;  // most objects have none of a kind asked for
        for (const auto& c : components_)
            if (!c->IsDestroying())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->Children())
            if (auto* t = ch->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g;
             g = g->transform_->Parent() ? g->transform_->Parent()->GetGameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls a method by name on every behaviour of this object that offers it; answers whether
    // any did.
    bool SendMessage(std::string_view method, const MethodArg& arg = {});

    // The first active object of that name (a path "A/B" searches below root A).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Components of a kind on live objects (active ones unless asked), in the order the
    // objects were made and, on one object, in its order; found through an index of the
    // components by class, so a rare kind costs little however many objects there are.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    bool KeptAcrossLoads() const { return dontDestroyOnLoad_; }

  private:
    friend class Engine;
    friend class EngineInternals;
    friend void DontDestroyOnLoad(GameObject* obj);
    GameObject() = default;
    static GameObject* CreateImpl(std::string name, std::unique_ptr<Transform> t,
                                  Transform* parent);
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_->Children())
            ch->GetGameObject()->CollectInChildren<T>(out, includeInactive);
    }
    static const std::vector<GameObject*>& AllObjects();
    // The objects that hold a component of a class `is` answers true for (asked once per class
    // and key), in the order of the object list; none answered when the kind is common enough
    // that scanning every object is as quick (`scan` is then set).
    static std::vector<GameObject*> HoldersOfKind(const void* key, bool (*is)(const Component*),
                                                  bool& scan);
    // Forgets the remembered answers of GetComponent: the components changed.
    void ComponentsChanged() { found_.clear(); }

    // One address per component kind, the key of the remembered answers.
    template <class T>
    static constexpr char kKindKey = 0;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    size_t index_ = 0;  // position in the engine's object list
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // (kind key, first live component of that kind or none), as GetComponent answered.
    mutable std::vector<std::pair<const void*, Component*>> found_;
};

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    bool scan = false;
    auto is = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    std::vector<GameObject*> holders = HoldersOfKind(&kKindKey<T>, is, scan);
    for (GameObject* g : scan ? AllObjects() : holders)
        if (!g->IsDestroying() && (includeInactive || g->ActiveInHierarchy()))
            if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    bool scan = false;
    auto is = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    std::vector<GameObject*> holders = HoldersOfKind(&kKindKey<T>, is, scan);
    for (GameObject* g : scan ? AllObjects() : holders)
        if (!g->IsDestroying() && (includeInactive || g->ActiveInHierarchy()))
            for (auto* t : g->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

// Destroys an object or component at the end of this frame, or after a delay of game time.
void Destroy(Object* obj, float delay = 0);
template <class T>
void Destroy(const Ref<T>& obj, float delay = 0) {
    if (T* p = obj.Get()) Destroy(static_cast<Object*>(p), delay);
}
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
