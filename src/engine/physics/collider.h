// Base of the shapes that physics queries and contacts see. A collider is in the world while it
// is enabled and its object active; its layer is its object's layer; its world shape follows
// the object's transform (position, rotation and lossy scale).
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/physics/bounds.h"
#include "engine/physics/world_shape.h"

namespace engine {

class Collider : public Behaviour {
  public:
    ~Collider() override;

    // A trigger reports contacts (OnTriggerEnter, OnTriggerExit) with every collider it meets.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // The shape's centre in the object's local space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    int Layer() const;
    // The world box around the current shape.
    Bounds GetBounds() const { return WorldShapeNow().Aabb(); }

    // The shape in world space as the transform places it now.
    virtual WorldShape WorldShapeNow() const = 0;

  protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Tells the physics that a size changed.
    void ShapeChanged();

    Vector3 center_;

  private:
    friend class PhysicsSystem;
    static constexpr uint32_t kNoEntry = UINT32_MAX;
    bool isTrigger_ = false;
    uint32_t entry_ = kNoEntry;  // slot in the physics world while registered
};

}  // namespace engine
