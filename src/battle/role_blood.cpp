/*
 * Keeps a soldier's health figures and turns them into a ratio that BloodControl writes to the
 * bar's materials. Changes to health are clamped first, then drawn, then followed by a restart of
 * the display coroutine held in display_, so a new hit begins the display time again. At zero
 * health the bar is hidden instead.
 */
#include "battle/role_blood.h"

#include <algorithm>

#include "battle/main_camera.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"

namespace {
// A missing bar, child, renderer or material ends the call quietly.
void SetBarFloat(engine::GameObject* bar, const char* child, const char* name, float value) {
    if (!bar) return;
    engine::Transform* t = bar->GetTransform()->Find(child);
    if (!t) return;
    if (auto* r = t->GetGameObject()->GetComponent<engine::Renderer>())
        if (auto m = r->GetMaterial()) m->SetFloat(name, value);
}
}  // namespace

void RoleBlood::InitBlood(float MaxHp, bool is_levelUp) {
    if (is_levelUp) {
        // A level-up keeps the damage taken: 60 of 100 raised to 150 gives 60 + 50 = 110 of 150.
        now_blood += MaxHp - allblood;
        allblood = MaxHp;
    } else {
        if (Blood_Obj) Blood_Obj->SetActive(false);
        allblood = now_blood = MaxHp;
    }
    BloodControl();
}

void RoleBlood::BloodControl() {
    // A maximum of zero gives ratio 0 and not a division by zero.
    float ratio = allblood > 0 ? now_blood / allblood : 0;
    if (ratio <= 0) DestroyBlood();
    engine::GameObject* bar = Blood_Obj.Get();
    SetBarFloat(bar, "绿低", "_Fade", ratio);
    SetBarFloat(bar, "绿低", "_BloodValue", ratio);
    SetBarFloat(bar, "红底", "_BloodValue", ratio);
}

void RoleBlood::ReduceBlood(float reduceblood) {
    now_blood = std::max(now_blood - reduceblood, 0.0f);
    BloodControl();
    if (now_blood <= 0)
        DestroyBlood();
    else
        RestartDisplay();
}

void RoleBlood::AddBlood(float addblood) {
    // A heal cannot revive a soldier at zero.
    if (now_blood <= 0) return;
    now_blood = std::min(now_blood + addblood, allblood);
    BloodControl();
    RestartDisplay();
}

void RoleBlood::DestroyBlood() {
    StopCoroutine(display_);
    display_ = {};
    if (Blood_Obj) Blood_Obj->SetActive(false);
}

void RoleBlood::RestartDisplay() {
    // An older run left alive would hide the bar on its own, earlier schedule.
    StopCoroutine(display_);
    display_ = StartCoroutine("is_DisPlay", is_DisPlay());
}

engine::Routine RoleBlood::is_DisPlay() {
    if (Blood_Obj) Blood_Obj->SetActive(true);
    // The counter grows by 0.2 per step and the bar goes once it passes 10 (in tenths, so no
    // rounding shortens the 5 s).
    int counter = 0;
    while (true) {
        counter += 2;
        if (counter > 100) break;
        co_await engine::WaitForSeconds{0.1f};
    }
    if (Blood_Obj) Blood_Obj->SetActive(false);
}

void RoleBlood::LateUpdate() {
    if (!Blood_Obj) return;
    MainCamera::FaceScreen(Blood_Obj.Get());
}
