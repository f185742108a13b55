/*
 * Plays the show of a role advancing by cross-fading two models. BeginAdvancing hides the details
 * and starts a coroutine through ControlRoleModel(false); the coroutine ends by calling
 * EndAdvanced, which brings the details and the resting material back. init_Model and
 * advanced_Model must be set before the show, which RoleControl::IsAdvancedModel does for the open
 * role.
 */
#include "lobby/role_advanced.h"

#include <algorithm>

#include "battle/weaon_refrence.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "lobby/role_control.h"
#include "lobby/role_item.h"

engine::Ref<RoleAdvanced> RoleAdvanced::_RoleAdvanced;

namespace {
// A null model or one without WeaonRefrence is skipped, so the blend runs on even if one side is
// missing.
void Shade(engine::GameObject* model, float white, float translucent) {
    if (auto* w = model ? model->GetComponent<WeaonRefrence>() : nullptr)
        w->updateShader(white, translucent);
}
void Dress(engine::GameObject* model, const engine::MaterialRef& m) {
    if (auto* w = model ? model->GetComponent<WeaonRefrence>() : nullptr)
        w->updateCurRoleMaterial(m);
}
}  // namespace

void RoleAdvanced::Awake() {
    _RoleAdvanced = this;
}

void RoleAdvanced::OnDestroy() {
    if (_RoleAdvanced.Get() == this) _RoleAdvanced.Reset();
}

void RoleAdvanced::Update() {
    // Developer keys: A runs the show, B puts everything back at rest.
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
        BeginAdvancing();
        if (RoleControl* panel = RoleControl::_RoleControl.Get())
            if (panel->upAdvancedEffect) panel->upAdvancedEffect->Play();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) InitAdvanced();
}

void RoleAdvanced::Details(bool on) {
    for (auto* o : {&back_button, &up_button, &Caution_text})
        if (*o) (*o)->SetActive(on);
}

void RoleAdvanced::OpenRoleDetails() {
    Details(true);
}

void RoleAdvanced::CloseRoleDetails() {
    Details(false);
}

void RoleAdvanced::BeginAdvancing() {
    if (init_Model) {
        engine::Vector3 p = init_Model->GetTransform()->LocalPosition();
        // The model stands at depth -60 during the show; EndAdvanced puts it back to -40.
        init_Model->GetTransform()->SetLocalPosition({p.x, p.y, -60});
    }
    if (auto* a = GetComponent<engine::Animator>()) a->Play("RoleLevelPlaneClose", 3);
    CloseRoleDetails();
    ControlRoleIcon(false);
    ControlRoleModel(false);
}

void RoleAdvanced::EndAdvanced() {
    if (init_Model) {
        engine::Vector3 p = init_Model->GetTransform()->LocalPosition();
        init_Model->GetTransform()->SetLocalPosition({p.x, p.y, -40});
    }
    OpenRoleDetails();
    ControlRoleIcon(true);
    ControlRoleModel(true);
}

// Unlike EndAdvanced, this leaves the model's depth alone and also turns the tip text on.
void RoleAdvanced::InitAdvanced() {
    if (RoleControl* panel = RoleControl::_RoleControl.Get())
        if (panel->roletip_text) panel->roletip_text->GetGameObject()->SetActive(true);
    OpenRoleDetails();
    ControlRoleIcon(true);
    ControlRoleModel(true);
}

void RoleAdvanced::ControlRoleIcon(bool open) {
    // Only the start of the show touches the card, so the calls with true change nothing.
    if (open) return;
    if (RoleControl* panel = RoleControl::_RoleControl.Get())
        if (RoleItem* card = panel->CardOf(panel->Role_type)) card->AdvancedRoleIcon();
}

void RoleAdvanced::ControlRoleModel(bool open) {
    RoleControl* panel = RoleControl::_RoleControl.Get();
    if (!panel || !panel->ModelObject(panel->Role_type)) return;
    if (open) {
        Dress(init_Model.Get(), material);
        Dress(advanced_Model.Get(), material);
        return;
    }
    Dress(init_Model.Get(), init_material);
    Dress(advanced_Model.Get(), advanced_material);
    // A blend still running would write its own shader values against the new one, so it is
    // stopped first.
    StopCoroutine("AdvancedRoleMaterial_An");
    StartCoroutine("AdvancedRoleMaterial_An", AdvancedRoleMaterial_An());
}

// The first model whitens, then fades, and the second appears and loses its white. With a step of
// about 0.027, w1 passes 0.9 on step 34, and t1 drops below 0.8 on step 41, when the second model
// is switched on.
engine::Routine RoleAdvanced::AdvancedRoleMaterial_An() {
    if (init_Model) init_Model->SetActive(true);
    if (advanced_Model) advanced_Model->SetActive(false);
    Shade(init_Model.Get(), 0, 1);
    Shade(advanced_Model.Get(), 1, 0);
    float w1 = 0, t1 = 1, w2 = 1, t2 = 0;
    // Taken once, so every step has the same size whatever later frames take. A frame of 1/60 s
    // gives about 0.027.
    const float s = engine::Time::DeltaTime() * 1.6f;
    const float pause = wait;
    for (;;) {
        co_await engine::WaitForSeconds{pause};
        w1 += s;
        if (w1 > 0.9f) t1 -= s;
        if (t1 < 0.8f) {
            if (advanced_Model) advanced_Model->SetActive(true);
            // t2 reaches 0.8 when w2 is near 0.6; from there both change at half speed, and t2 is
            // held at 1 while the last white goes.
            if (t2 < 0.8f) {
                w2 -= s;
                t2 += 2 * s;
            } else {
                w2 -= s / 2;
                t2 += s;
            }
        }
        w1 = std::min(w1, 1.0f);
        t1 = std::max(t1, 0.0f);
        // The one way out of the loop. EndAdvanced puts the resting material on both models, so no
        // further shading is applied after it.
        if (w2 < 0) {
            if (init_Model) init_Model->SetActive(false);
            if (advanced_Model) advanced_Model->SetActive(true);
            w2 = 0;
            EndAdvanced();
            co_return;
        }
        t2 = std::min(t2, 1.0f);
        Shade(init_Model.Get(), w1, t1);
        Shade(advanced_Model.Get(), w2, t2);
    }
}
