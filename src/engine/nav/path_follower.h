// A mover that walks its object along the navigation mesh towards a target transform at its
// own speed, planning its own path (it is not in the crowd). It moves only while enabled and
// allowed to move, stops within `endReachedDistance` of the target, and turns towards where it
// walks. Without a mesh it walks straight. Movers of the game derive from it.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

class dtPathCorridor;

namespace engine {

class NavSystem;

class PathFollower : public Behaviour {
  public:
    PathFollower();
    ~PathFollower() override;

    Transform* Target() const { return target_.Get(); }
    void SetTarget(Transform* target) { target_ = target; }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool canMove) { canMove_ = canMove; }
    float MaxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float speed) { maxSpeed_ = speed > 0 ? speed : 0; }
    float EndReachedDistance() const { return endReachedDistance_; }
    void SetEndReachedDistance(float d) { endReachedDistance_ = d > 0 ? d : 0; }
    float RotationSpeed() const { return rotationSpeed_; }  // degrees per second; 0 keeps facing
    void SetRotationSpeed(float degreesPerSecond) {
        rotationSpeed_ = degreesPerSecond > 0 ? degreesPerSecond : 0;
    }
    // Seconds between plans while the target moves; the path's end follows it in between.
    float RepathRate() const { return repathRate_; }
    void SetRepathRate(float seconds) { repathRate_ = seconds > 0 ? seconds : 0; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavSystem;
    struct CorridorDeleter {
        void operator()(dtPathCorridor* c) const;
    };
    void Follow(NavSystem& sys, float dt);
    bool Plan(NavSystem& sys, Vector3 from, Vector3 goal);
    void Face(Vector3 direction, float dt);

    Ref<Transform> target_;
    bool canMove_ = true;
    float maxSpeed_ = 5;
    float endReachedDistance_ = 0.2f;
    float rotationSpeed_ = 360;
    float repathRate_ = 0.25f;

    std::unique_ptr<dtPathCorridor, CorridorDeleter> corridor_;
    bool hasPath_ = false;
    uint32_t meshVersion_ = 0;
    float sincePlan_ = 0;
    Vector3 planned_;  // the target position of the last plan
    Vector3 written_;  // where this mover last put its object
};

}  // namespace engine
