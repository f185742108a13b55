// The role page of the lobby: a card per role, and the details of the pressed role (its model,
// attributes, 50 level rows, the next price) with the paid level-up and advance.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/weaon_refrence.h"
#include "data/roles_struct.h"
#include "data/weapon_struct.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/method_table.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"
#include "lobby/roles_save_data.h"

namespace engine {
class AudioSource;
}

class RoleItem;
class RowList;

class RoleControl : public engine::Behaviour {
  public:
    static engine::Ref<RoleControl> _RoleControl;
    static constexpr const char* kController = "Anim/UI/RolePanel";
    static constexpr const char* kCardController = "Anim/UI/RoleCard";
    static constexpr const char* kLevelRowController = "Anim/UI/RoleLevelRow";
    static constexpr const char* kModelController = "Anim/UI/RoleModel";

    using RoleType = DataStruct::RoleType;

    RoleType Role_type = RoleType::NONE;
    int Role_level = 0;
    int maxlevel = 50;
    int64_t upLevel_spend_Coin = 0, upLevel_spend_Diam = 0;
    bool is_weapon = false;
    float default_fire_ID = -1, now_fire_ID = -1, next_fire_ID = -1;
    bool is_enough_tipAnim = false, is_levelup = false, is_change_weapon = false;
    bool is_OpenRoleExplicit = false, is_OpenRolePlane = false;
    int highestGrade = 0;
    RolesSaveData roledata;
    std::shared_ptr<DataStruct::RolesStruct> roles;
    DataStruct::WeaponStruct weaponStruct;
    float deviation = 0;

    engine::Ref<engine::GameObject> Role_Plane, roleModel_parent, roleAttribute_details,
        roleShow_details, roleLevel_details, role_coin_plane, role_diam_plane,
        advanced_role_coin_plane, advanced_role_diam_plane, uplevel_button, uplevel_button_mask,
        advanced_Button, Caution_text, Back;
    engine::Ref<engine::Text> roletip_text, role_introduce_text, role_Health_text, role_attr_text,
        role_speed_text, role_crit_text, role_coin_upspend_text, role_diam_upspend_text,
        advanced_role_coin_upspend_text, advanced_role_diam_upspend_text, role_notenough_text,
        roleLevelUpTips;
    engine::Ref<engine::Image> role_coin_upicon_image, role_diam_upicon_image,
        advanced_role_coin_upicon_image, advanced_role_diam_upicon_image;
    engine::SpriteRef coin_icon, diam_icon;
    engine::Ref<engine::Transform> role_level_parent;
    engine::Ref<RowList> role_level_list;  // the rows made from the row template
    std::vector<engine::Ref<engine::GameObject>> allRole_model, allRole_model_advanced;
    engine::Ref<engine::ParticleSystem> uplevelEffect, upAdvancedEffect;
    std::vector<engine::Ref<RoleItem>> AllRole;
    engine::Ref<engine::Animator> anim;

    // Builds the page's widget tree under the lobby's role page.
    static RoleControl* Build(engine::Transform* page);
    // Registers the model animators' state hooks.
    static void RegisterHooks();

    void InitRoles();
    void InitDetails();
    void OtherOnClick_Role();
    void UpRoleLevel();
    void UpRoleRank();
    void RoleExplicitBack(bool at_once);
    void CloseRoleShow(bool at_once);
    // The end of the details' closing animation: the cards glide back.
    void RoleShowBack() { CloseRoleShow(false); }
    void RoleData_Updata();
    void RolePlaneUpdata();
    void CloseRolePlane();
    int RoleSatisfyNumber() const;
    static bool IsRoleAdvanced(RoleType type);
    static float AttackRate(float interval);
    static std::string GetNameIntro(RoleType type);
    static void PlayRoleMusic(RoleType type, engine::AudioSource* source);

    void UpDataRole();
    void InitRoleAttribute();
    void InitRoleShow();
    void InitRoleLevel();
    void UpRoleLevelSingle();
    void ChangeUpButtonState();
    void LevelLocation(int level, float row_height, float frame_height);
    void DestroyRoleLevelObj();
    void IsAdvancedModel();
    void UpdateWeapon(engine::GameObject* model, int level) {
        (void)model;
        (void)level;
    }
    // The model of that role (the first of `allRole_model` with that role), or none.
    engine::GameObject* ModelObject(RoleType type) const;
    WeaonRefrence* ModelOf(RoleType type) const;
    RoleItem* CardOf(RoleType type) const;

    ENGINE_METHODS(RoleControl, Behaviour, ENGINE_METHOD(RoleControl, RoleShowBack))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void RefreshAfterPurchase();
    engine::Routine MoveLevelList();
    // The shortage message for a price that cannot be paid; false when it can be paid.
    bool Shortage();
    void ShowPrice(bool advance, int64_t gold, int64_t diamonds);
    float RowHeight() const;
    float FrameHeight() const;
};
