/*
 * Each physics step casts one ray and compares the building it meets with the one held in
 * current_, so materials are swapped only on a change. The former building gets oldMat back before
 * the new one gets newMat, and a miss restores the one still held.
 */
#include "battle/ray_cast_detection_house.h"

#include "battle/alp_controll.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

void RayCastDetectionHouse::FixedUpdate() {
    engine::Transform* t = GetTransform();
    // The detector's local position is used as a world point, as the scene places it at the root.
    const bool hit =
        engine::Physics::Raycast(t->LocalPosition(), t->Forward(), 200, 1 << 8, HitResult);
    if (hit && HitResult.collider) {
        // The collider is expected on a child, with AlpControll on its parent.
        engine::Transform* parent = HitResult.collider->GetTransform()->Parent();
        engine::GameObject* found = parent ? parent->GetGameObject() : nullptr;
        TempObject = engine::Ref<engine::GameObject>(found);
        // Also ends the step when both are null.
        if (found == current_.Get()) return;
        if (engine::GameObject* cur = current_.Get())
            if (auto* a = cur->GetComponent<AlpControll>()) a->BackOldMat(oldMat);
        if (found)
            if (auto* a = found->GetComponent<AlpControll>()) a->ChangeNewMat(newMat);
        current_ = engine::Ref<engine::GameObject>(found);
        return;
    }
    if (engine::GameObject* cur = current_.Get()) {
        if (auto* a = cur->GetComponent<AlpControll>()) {
            a->BackOldMat(oldMat);
            current_.Reset();
        }
    }
}
