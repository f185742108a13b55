// A role card of the role panel: the role's portrait, name, level and fragment progress, or its
// lock and unlock level; a press opens the role's details and glides the card to the first slot.
#pragma once

#include <string>

#include "data/role_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class RoleItem : public engine::Behaviour {
  public:
    engine::SpriteRef kaung_up, kaung_down, Un_kaung_up, Un_kaung_down, Max_kaung_up,
        Max_kaung_down, satisfy_progress, Un_satisfy_progress;
    DataStruct::RoleType Role_type = DataStruct::RoleType::NONE;
    int Role_level = 0;
    engine::Ref<engine::Transform> frist_role;
    engine::Vector3 InitPosition;
    float progress_length = 148;
    bool is_Advanced = false;
    engine::Ref<engine::GameObject> RoleIcon, RoleIcon_Root, Init_RoleIcon, Advanced_RoleIcon;
    float wait_Move = 0.02f;

    // Builds a card (its button bound) under `parent`, centred at `pos` from its centre.
    static RoleItem* Build(engine::Transform* parent, engine::Vector2 pos = {0, 0});

    void InitRole(bool with_model);
    void InitRoleP(bool at_once);
    void OnClick();
    void UpdataRoleItem();
    void AdvancedRoleIcon();
    // The portrait's sprite path ("UI/HeadPortrait[_Advanced]/兵种-n"); empty for other types.
    static std::string GetIcon(DataStruct::RoleType type, bool advanced);
    static std::string GetName(DataStruct::RoleType type);

  protected:
    void Awake() override;

  private:
    engine::Routine IconMove(engine::Vector3 target, bool restoring);
    engine::Routine IconBlend();
    engine::Image* Find(const char* path) const;
    engine::Text* FindText(const char* path) const;
    void Show(const char* path, bool on) const;
    void Press(bool guarded);
};
