// A box collider: centre and size in local space, turned with the object's rotation.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 s) {
        size_ = s;
        ShapeChanged();
    }
    WorldShape WorldShapeNow() const override;

  private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
