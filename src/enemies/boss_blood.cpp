/*
 * Holds current and maximum health and writes their ratio to the bar's material. Each change of
 * the numbers ends in BloodControl, which also hides the bar at zero, while Update keeps the bar
 * aligned with the camera.
 */
#include "enemies/boss_blood.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace {
// Gives null when the bar or its child is missing, so callers simply skip drawing.
engine::Renderer* BarRenderer(engine::GameObject* bar) {
    if (!bar) return nullptr;
    engine::Transform* red = bar->GetTransform()->Find("红底");
    return red ? red->GetComponent<engine::Renderer>() : nullptr;
}
}  // namespace

// Showing comes first, so that BloodControl can still hide a bar whose maximum is 0.
void BossBlood::InitBlood(float MaxHp) {
    ShowBlood();
    allblood = now_blood = MaxHp;
    BloodControl();
}

void BossBlood::UpdateBlood(float reduceblood) {
    now_blood = std::max(reduceblood, 0.0f);
    BloodControl();
}

void BossBlood::ReduceBlood(float reduceblood) {
    now_blood = std::max(now_blood - reduceblood, 0.0f);
    BloodControl();
}

void BossBlood::HideBlood() {
    if (Blood_Obj) Blood_Obj->SetActive(false);
}

void BossBlood::ShowBlood() {
    if (Blood_Obj) Blood_Obj->SetActive(true);
}

void BossBlood::DestroyBlood() {
    HideBlood();
}

void BossBlood::BloodControl() {
    // 30 of 120 gives 0.25; a maximum of 0 counts as empty and avoids the division.
    float x = allblood > 0 ? now_blood / allblood : 0;
    if (x <= 0) DestroyBlood();
    if (engine::Renderer* r = BarRenderer(Blood_Obj.Get()))
        r->GetMaterial()->SetFloat("_BloodValue", x);
}

float BossBlood::ShownFraction() const {
    engine::Renderer* r = BarRenderer(Blood_Obj.Get());
    return r ? r->GetMaterial()->GetFloat("_BloodValue") : 0;
}

void BossBlood::Update() {
    if (!Blood_Obj) return;
    if (engine::Camera* cam = engine::Camera::Main())
        Blood_Obj->GetTransform()->SetForward(cam->GetTransform()->Forward());
}
