/*
 * Runs the lobby's page moves one at a time, with is_play as the lock. Slide puts the old page
 * under the centre anchor and the new one under a side anchor, then plays the animation that moves
 * them. EndMove releases the lock and returns both pages to their home parent. Until that end
 * event arrives, further moves are refused.
 */
#include "lobby/menu_move.h"

#include "engine/anim/animator.h"
#include "lobby/role_control.h"

engine::Ref<MenuMove> MenuMove::_MenuMove;

namespace {

void ShowChild(engine::Transform* root, const char* path) {
    if (engine::Transform* t = root->Find(path)) t->GetGameObject()->SetActive(true);
}

// The page keeps its local y and z but gets x 0, which lines it up with the anchor sideways. If
// either is null, nothing moves.
void PlaceUnder(engine::Transform* page, engine::Transform* anchor) {
    if (!page || !anchor) return;
    page->SetParent(anchor, false);
    engine::Vector3 p = page->LocalPosition();
    page->SetLocalPosition({0, p.y, p.z});
}

}  // namespace

void MenuMove::Awake() {
    _MenuMove = this;
}

void MenuMove::OnDestroy() {
    // Clears the reference only if it still points here, so another instance that has taken over
    // stays registered.
    if (_MenuMove.Get() == this) _MenuMove.Reset();
}

void MenuMove::Start() {
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play("LevelTip", 4);
}

void MenuMove::TurnMap() {
    if (is_play) return;
    is_play = true;
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play("CloseBlueBG", 5);
}

void MenuMove::MenuMoveRight(engine::Transform* now, engine::Transform* next) {
    Slide(now, next, left.Get(), "LeftMove");
}

void MenuMove::MenuMoveLeft(engine::Transform* now, engine::Transform* next) {
    Slide(now, next, right.Get(), "RightMove");
}

void MenuMove::Slide(engine::Transform* now, engine::Transform* next, engine::Transform* from,
                     const char* animation) {
    if (is_play) return;
    is_play = true;
    ShowChild(GetTransform(), "大厅界面/背景");
    ShowChild(GetTransform(), "大厅界面/子弹滚动图");
    // Kept because EndMove takes no arguments and needs both pages.
    now_plane = now;
    next_plane = next;
    PlaceUnder(now, center.Get());
    PlaceUnder(next, from);
    // Closed pages are hidden by a scale of 0, so the incoming one must be restored.
    if (next) next->SetLocalScale({1, 1, 1});
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play(animation, 2);
}

void MenuMove::EndMove() {
    if (RoleControl* roles = RoleControl::_RoleControl.Get()) roles->RoleExplicitBack(true);
    is_play = false;
    engine::Transform* home =
        GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : nullptr;
    PlaceUnder(now_plane.Get(), home);
    PlaceUnder(next_plane.Get(), home);
    if (now_plane) now_plane->SetLocalScale({0, 0, 0});
}
