// A ball collider: centre and radius; the radius grows with the largest axis of the scale.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float Radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        ShapeChanged();
    }
    WorldShape WorldShapeNow() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
