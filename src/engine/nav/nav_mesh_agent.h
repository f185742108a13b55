// A body that walks the baked navigation mesh as a member of the one crowd: destination,
// speed, stop and resume, warp; switching it off takes it out of the crowd so the game can
// move the object by hand. The semantics are in nav_mesh.h.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/nav/nav_crowd_handle.h"

namespace engine {

class NavSystem;

class NavMeshAgent : public Behaviour {
  public:
    // Sets where to walk; false (and ignored when switched off) unless the agent stands on a
    // mesh. An agent waiting for a mesh keeps it and sets out once placed.
    bool SetDestination(Vector3 target);
    // The destination set last, or the agent's position without one.
    Vector3 Destination() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float degreesPerSecond);
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    bool IsStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    // Moves the agent to the mesh point nearest `position` now, keeping its destination;
    // false (nothing moved) when it is off or no mesh point is near.
    bool Warp(Vector3 position);

    // World velocity of this frame's crowd step; zero while stopped or off the mesh.
    Vector3 Velocity() const { return velocity_; }
    // Length of the path from the agent to its destination (to the nearest reachable point of
    // an unreachable one); 0 without a destination.
    float RemainingDistance() const;
    bool IsOnNavMesh() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavSystem;
    NavSystem* System() const;
    void Placed(NavSystem& sys, bool write);
    bool Teleport(NavSystem& sys, Vector3 to, bool write);
    void UpdateRequest(NavSystem& sys);
    void Settle();
    void BeforeCrowd(NavSystem& sys);
    void AfterCrowd(NavSystem& sys, float dt);

    float speed_ = 3.5f;
    float acceleration_ = 8;
    float angularSpeed_ = 120;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    bool stopped_ = false;

    bool hasDestination_ = false;
    Vector3 destination_;
    NavCrowdHandle handle_;
    Vector3 crowdPos_;            // where the crowd body stands
    Vector3 synced_;              // the object's position when the crowd last looked or wrote
    Vector3 requested_;           // the destination of the last plan
    bool requestActive_ = false;  // the crowd is walking it to `requested_`
    bool settled_ = false;        // arrived at `requested_`, or it could not be planned
    float settledDistance_ = 0;   // from the destination when it settled
    bool pathReady_ = false;      // the crowd holds a full plan for `requested_`
    Vector3 velocity_;
};

}  // namespace engine
