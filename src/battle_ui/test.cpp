/*
 * Turns debug button events into calls on the TrackCamera singleton, and one into a blood setting
 * change. For the held buttons the plain handler sets a flag and its _1 partner clears it;
 * TrackCamera::Update reads the flags every frame, so the movement itself happens there. The
 * camera handlers do nothing while no TrackCamera exists.
 */
#include "battle_ui/test.h"

#include "battle_ui/track_camera.h"
#include "engine/ui/ui_all.h"
#include "services/init_device_setting.h"

namespace {
TrackCamera* Cam() {
    return TrackCamera::_intance.Get();
}
// Passing true includes inactive children, so images hidden at the moment get the colour too.
void Paint(engine::GameObject* root, engine::Color c) {
    if (!root) return;
    for (auto* img : root->GetComponentsInChildren<engine::Image>(true)) img->SetColor(c);
}
}  // namespace

void Test::DisplayButton() {
    Paint(testButtonRoot.Get(), engine::Color(1, 1, 1, 1));
}
void Test::CloseButton() {
    // Hides by alpha 0 only: the objects stay active, and DisplayButton brings them back by
    // painting opaque white.
    Paint(testButtonRoot.Get(), engine::Color(0, 0, 0.39215687f, 0));
}
void Test::Button1() {
    if (Cam()) Cam()->SetbUp(true);
}
void Test::Button1_1() {
    if (Cam()) Cam()->SetbUp(false);
}
void Test::Button2() {
    if (Cam()) Cam()->SetbDown(true);
}
void Test::Button2_1() {
    if (Cam()) Cam()->SetbDown(false);
}
void Test::Button3() {
    if (Cam()) Cam()->SetbRight(true);
}
void Test::Button3_1() {
    if (Cam()) Cam()->SetbRight(false);
}
void Test::Button4() {
    if (Cam()) Cam()->SetbLeft(true);
}
void Test::Button4_1() {
    if (Cam()) Cam()->SetbLeft(false);
}
void Test::Button5() {
    if (!Cam()) return;
    Cam()->_dis_mouse = 1;
    Cam()->SetbFar(true);
}
void Test::Button5_1() {
    if (!Cam()) return;
    // Clearing the flag alone would not stop the zoom: Update copies bFar into _dis_mouse but
    // doesn't set it back to 0.
    Cam()->_dis_mouse = 0;
    Cam()->SetbFar(false);
}
void Test::Button6() {
    if (!Cam()) return;
    Cam()->_dis_mouse = -1;
    Cam()->SetbClose(true);
}
void Test::Button6_1() {
    if (!Cam()) return;
    Cam()->_dis_mouse = 0;
    Cam()->SetbClose(false);
}
void Test::Button7() {
    if (Cam()) Cam()->ChangeCamera();
}
void Test::Button8() {
    if (Cam()) Cam()->RecoveryCamera();
}
void Test::Button9() {
    if (InitDeviceSetting::_instance) InitDeviceSetting::_instance->ChangeOpenBlood();
}
