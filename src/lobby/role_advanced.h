// The advance show of the role panel: the detail buttons hide, the card portrait and the role's
// model blend into their advanced forms, and the buttons return.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/schedule/routine.h"

class RoleAdvanced : public engine::Behaviour {
  public:
    static engine::Ref<RoleAdvanced> _RoleAdvanced;

    engine::Ref<engine::GameObject> back_button, up_button, Caution_text;
    engine::Ref<engine::GameObject> init_Model, advanced_Model;
    engine::MaterialRef init_material, advanced_material, material;
    float wait = 0.016f;

    void BeginAdvancing();
    void EndAdvanced();
    void InitAdvanced();
    void OpenRoleDetails();
    void CloseRoleDetails();
    void ControlRoleIcon(bool open);
    void ControlRoleModel(bool open);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    engine::Routine AdvancedRoleMaterial_An();
    void Details(bool on);
};
