/*
 * Moves two pages along x as a pair, either by tween or at once; a null page is skipped and the
 * other one still moves.
 */
#include "services/list_detail_slide.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace {
void Slide(engine::Transform* t, float x) {
    if (!t) return;
    // An earlier slide still running on this page would keep writing x against the new one.
    engine::Tweens::Kill(t);
    engine::Tweens::LocalMoveX(t, x, ListDetailSlide::kSeconds);
}
void Place(engine::Transform* t, float x) {
    if (!t) return;
    // A slide left running would overwrite the placed x on its next step.
    engine::Tweens::Kill(t);
    engine::Vector3 p = t->LocalPosition();
    t->SetLocalPosition({x, p.y, p.z});
}
}  // namespace

void ListDetailSlide::ToDetail(engine::Transform* list, engine::Transform* detail) {
    Slide(list, -kWidth);
    Slide(detail, 0);
}

void ListDetailSlide::ToList(engine::Transform* list, engine::Transform* detail) {
    Slide(list, 0);
    Slide(detail, kWidth);
}

void ListDetailSlide::PlaceList(engine::Transform* list, engine::Transform* detail) {
    Place(list, 0);
    Place(detail, kWidth);
}
