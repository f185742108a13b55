/*
 * Runs the role panel: the cards, the models, the details of the open role and the two purchases,
 * level-up and advance. Role_type names the open role, and UpDataRole copies its record, stats and
 * weapon row into the members that the fill methods read. A purchase goes to RolesDataManage
 * first, and RefreshAfterPurchase then reads everything back and redraws. IsAdvancedModel swaps a
 * role's model once it is advanced, so lookups by type find its current form. InitDetails opens
 * the details and RoleExplicitBack closes them.
 */
#include "lobby/role_control.h"

#include <cmath>
#include <cstdio>

#include "data/read_roles_data.h"
#include "data/read_weapon_data.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/schedule/routine.h"
#include "lobby/lobby_widgets.h"
#include "lobby/role_advanced.h"
#include "lobby/role_item.h"
#include "lobby/role_level_item.h"
#include "lobby/roles_data_manage.h"
#include "lobby/services_calls.h"
#include "services/audio_manager.h"
#include "services/row_list.h"
#include "services/ui_data_manger.h"

using namespace LobbyWidgets;
using DataStruct::RoleType;

engine::Ref<RoleControl> RoleControl::_RoleControl;

void RoleControl::Awake() {
    _RoleControl = this;
}

void RoleControl::OnDestroy() {
    if (_RoleControl.Get() == this) _RoleControl.Reset();
}

void RoleControl::Start() {
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get()) {
        if (uplevel_button) ui->AddTriggersListenerLight(uplevel_button.Get(), false);
        if (advanced_Button) ui->AddTriggersListenerLight(advanced_Button.Get(), false);
    }
    const std::vector<RoleType> types = ReadRolesData::_instance
                                            ? ReadRolesData::_instance->GetTypeList()
                                            : std::vector<RoleType>{};
    // Cards and types are paired by index, and an empty slot still uses up its type. Cards beyond
    // the list are hidden; without role data the list is empty and every card goes.
    for (size_t i = 0; i < AllRole.size(); ++i) {
        if (!AllRole[i]) continue;
        if (i < types.size()) {
            AllRole[i]->Role_type = types[i];
        } else {
            AllRole[i]->GetGameObject()->SetActive(false);
        }
    }
    IsAdvancedModel();
}

bool RoleControl::IsRoleAdvanced(RoleType type) {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    if (!r) return false;
    for (const auto& [t, record] : r->_rolesList)
        if (t == type) return record->is_advanced > 0;
    return false;
}

float RoleControl::AttackRate(float interval) {
    // A shorter interval gives a higher figure: 2 gives 700, 5 gives 200 and 12.5 gives 0.
    return (5000 / interval - 400) / 3;
}

std::string RoleControl::GetNameIntro(RoleType type) {
    const int t = static_cast<int>(type);
    if (t < 1 || t > 9) return "";
    // Role type 3 reads the entry numbered 1003; types outside 1 to 9 have no text and get an
    // empty string.
    return Txt("角色描述", "角色" + std::to_string(1000 + t) + "描述");
}

void RoleControl::PlayRoleMusic(RoleType type, engine::AudioSource* source) {
    const int t = static_cast<int>(type);
    if (t < 1 || t > 9 || !AudioManager::_instance) return;
    // Each role's sound lies four ids after the previous one, from 31 for type 1 to 63 for type 9,
    // so EffectSoundType must keep that spacing.
    AudioManager::_instance->PlayEffecctSound(static_cast<EffectSoundType>(27 + 4 * t), source);
}

// Searches by the model's own curRoleType, not by slot. IsAdvancedModel overwrites slots in the
// same list, so an advanced role yields its advanced model.
engine::GameObject* RoleControl::ModelObject(RoleType type) const {
    for (const auto& m : allRole_model)
        if (m)
            if (auto* w = m->GetComponent<WeaonRefrence>(); w && w->curRoleType == type)
                return m.Get();
    return nullptr;
}

WeaonRefrence* RoleControl::ModelOf(RoleType type) const {
    engine::GameObject* m = ModelObject(type);
    return m ? m->GetComponent<WeaonRefrence>() : nullptr;
}

RoleItem* RoleControl::CardOf(RoleType type) const {
    for (const auto& c : AllRole)
        if (c && c->Role_type == type) return c.Get();
    return nullptr;
}

// The two model lists are parallel: slot i holds the two forms of one role. For an advanced role
// the slot in allRole_model is replaced, and running this again on such a slot finds the same
// object on both sides.
void RoleControl::IsAdvancedModel() {
    for (size_t i = 0; i < allRole_model.size() && i < allRole_model_advanced.size(); ++i) {
        engine::GameObject* model = allRole_model[i].Get();
        engine::GameObject* advanced = allRole_model_advanced[i].Get();
        auto* w = model ? model->GetComponent<WeaonRefrence>() : nullptr;
        if (!w || !advanced || !IsRoleAdvanced(w->curRoleType)) continue;
        // Both forms are hidden; OtherOnClick_Role or the advance show switches the right one on.
        model->SetActive(false);
        advanced->SetActive(false);
        if (auto* aw = advanced->GetComponent<WeaonRefrence>()) aw->weapon_level = w->weapon_level;
        // The show needs both forms, and after the assignment below the first one can no longer be
        // reached through allRole_model. Only the open role's pair is handed over.
        if (w->curRoleType == Role_type)
            if (RoleAdvanced* show = RoleAdvanced::_RoleAdvanced.Get()) {
                show->init_Model = model;
                show->advanced_Model = advanced;
            }
        allRole_model[i] = advanced;
    }
    for (const auto& m : allRole_model)
        if (m)
            if (auto* w = m->GetComponent<WeaonRefrence>()) w->initWeaponName();
}

void RoleControl::InitRoles() {
    // Forgets the open role, which is why RolePlaneUpdata saves it before calling this.
    Role_type = RoleType::NONE;
    is_OpenRolePlane = true;
    for (const auto& card : AllRole) {
        if (!card || !card->GetGameObject()->ActiveSelf()) continue;
        card->InitRole(true);
        if (auto* a = card->GetComponent<engine::Animator>()) a->Play("None", 0);
        card->InitRoleP(true);
    }
    if (anim) anim->Play("None", 3);
    if (roleShow_details) roleShow_details->SetActive(false);
    if (RoleAdvanced* show = RoleAdvanced::_RoleAdvanced.Get()) show->InitAdvanced();
}

// Role_type must already be set. The flag has to be up before InitDetails, which returns at once
// without it.
void RoleControl::OtherOnClick_Role() {
    is_OpenRoleExplicit = true;
    if (engine::GameObject* model = ModelObject(Role_type)) model->SetActive(true);
    if (roleShow_details) roleShow_details->SetActive(true);
    for (const auto& card : AllRole)
        if (card && card->Role_type != Role_type)
            if (auto* a = card->GetComponent<engine::Animator>()) a->Play("RoleShow", 0);
}

// Takes fresh copies of the open role's data. A type without a record leaves roledata as it was,
// and without a weapon table weaponStruct is reset to its defaults.
void RoleControl::UpDataRole() {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    if (!r) return;
    for (const auto& [t, record] : r->_rolesList)
        if (t == Role_type) roledata = *record;
    roles = r->GetRoleData(Role_type);
    // Weapon rows run on past the first stage: level 12 reads row 12 before the advance and row 62
    // after it.
    const int rank = roledata.level + 50 * (roledata.is_advanced > 0 ? 1 : 0);
    weaponStruct = ReadWeaponData::_instance
                       ? ReadWeaponData::_instance->GetStaticData(Role_type, rank)
                       : DataStruct::WeaponStruct{};
}

void RoleControl::InitDetails() {
    if (!is_OpenRoleExplicit || !RolesDataManage::_instance) return;
    is_levelup = false;
    is_enough_tipAnim = false;
    is_change_weapon = false;
    if (uplevel_button_mask) uplevel_button_mask->SetActive(false);
    // Must come before the fills below, which read the copies it makes.
    UpDataRole();
    if (!roles) {
        engine::Debug::Log("初始化失败 roles==null");
        return;
    }
    if (WeaonRefrence* model = ModelOf(Role_type)) {
        // An advanced model counts its weapons from its own start, so rank 13 becomes weapon level
        // 3.
        model->weapon_level = roles->Weapon_Rank - (IsRoleAdvanced(Role_type) ? 10 : 0);
        model->updateCurRoleWeapon();
    }
    // The rows must exist before InitRoleLevel fills them, and the list is put back to height 0 so
    // that LevelLocation scrolls from a known place.
    if (role_level_list) role_level_list->Fit(maxlevel);
    if (role_level_parent) {
        engine::Vector3 p = role_level_parent->LocalPosition();
        role_level_parent->SetLocalPosition({p.x, 0, p.z});
    }
    InitRoleAttribute();
    InitRoleShow();
    InitRoleLevel();
    ChangeUpButtonState();
}

void RoleControl::InitRoleAttribute() {
    if (!roles) return;
    if (role_introduce_text) role_introduce_text->SetText(GetNameIntro(Role_type));
    if (role_Health_text) role_Health_text->SetText(UIDataManger::UnitConversion(roles->HP));
    if (role_attr_text)
        role_attr_text->SetText(
            UIDataManger::UnitConversion(static_cast<float>(weaponStruct.Attack)));
    if (role_speed_text)
        role_speed_text->SetText(
            UIDataManger::UnitConversion(AttackRate(weaponStruct.Attack_Rate)));
    if (role_crit_text) {
        char buf[32];
        // Critical is kept in tenths of a percent: 125 shows as 12.50%.
        std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(weaponStruct.Critical * 0.1f));
        role_crit_text->SetText(buf);
    }
}

// Chooses the advance or the level-up widgets and hides both plates first, so a cost of zero
// leaves its plate hidden and no old price stays up.
void RoleControl::ShowPrice(bool advance, int64_t gold, int64_t diamonds) {
    engine::GameObject* goldPlate = (advance ? advanced_role_coin_plane : role_coin_plane).Get();
    engine::GameObject* diamPlate = (advance ? advanced_role_diam_plane : role_diam_plane).Get();
    engine::Text* goldText =
        (advance ? advanced_role_coin_upspend_text : role_coin_upspend_text).Get();
    engine::Text* diamText =
        (advance ? advanced_role_diam_upspend_text : role_diam_upspend_text).Get();
    engine::Image* goldIcon =
        (advance ? advanced_role_coin_upicon_image : role_coin_upicon_image).Get();
    engine::Image* diamIcon =
        (advance ? advanced_role_diam_upicon_image : role_diam_upicon_image).Get();
    if (goldPlate) goldPlate->SetActive(false);
    if (diamPlate) diamPlate->SetActive(false);
    upLevel_spend_Coin = gold;
    upLevel_spend_Diam = diamonds;
    if (gold > 0 && goldPlate) {
        goldPlate->SetActive(true);
        if (goldText) goldText->SetText(UIDataManger::UnitConversion(static_cast<float>(gold)));
        if (goldIcon) goldIcon->SetSprite(coin_icon);
    }
    if (diamonds > 0 && diamPlate) {
        diamPlate->SetActive(true);
        if (diamText) diamText->SetText(UIDataManger::UnitConversion(static_cast<float>(diamonds)));
        if (diamIcon) diamIcon->SetSprite(diam_icon);
    }
}

void RoleControl::InitRoleShow() {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    if (!r) return;
    if (r->IsRoleMax(Role_type)) {
        // A role at the top of its advanced stage has nothing left to buy, so no price is set.
        if (IsRoleAdvanced(Role_type)) return;
        if (advanced_Button) advanced_Button->SetActive(true);
        ShowPrice(true, r->GetNeedGold(Role_type), r->GetNeedDiamond(Role_type));
    } else {
        ShowPrice(false, r->GetNeedGold(Role_type), r->GetNeedDiamond(Role_type));
    }
}

// Below the top the level-up button shows; at the top of the first stage the advance button; at
// the top of the advanced stage neither. It reads roledata, so UpDataRole has to run first.
void RoleControl::ChangeUpButtonState() {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    if (!r) return;
    const bool top = r->IsRoleMax(Role_type);
    if (advanced_Button) advanced_Button->SetActive(top && roledata.is_advanced <= 0);
    if (uplevel_button) uplevel_button->SetActive(!top);
    if (Caution_text) Caution_text->SetActive(!top);
}

// Returns true, with a message shown, when the purchase can't be paid. Missing fragments are
// reported before any lack of gold or diamonds. The data manager is used unchecked, so callers
// test it first.
bool RoleControl::Shortage() {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    std::string message;
    if (!r->IsEnoughByPiece(Role_type)) {
        message = Txt("UI", "NoFragment");
    } else {
        const bool gold = r->IsEnoughByGold(Role_type), diamonds = r->IsEnoughByDiamond(Role_type);
        if (gold && diamonds) return false;
        if (!gold && !diamonds)
            message = Txt("UI", "NoDimonds") + "+" + Txt("UI", "NoGold");
        else
            message = Txt("UI", gold ? "NoDimonds" : "NoGold");
    }
    if (role_notenough_text) {
        role_notenough_text->SetText(message);
        if (engine::Transform* p = role_notenough_text->GetTransform()->Parent())
            p->GetGameObject()->SetActive(true);
    }
    // Repeated failed presses play the tip only once; a successful purchase or reopening the
    // details arms it again.
    if (!is_enough_tipAnim) {
        is_enough_tipAnim = true;
        if (anim) anim->Play("RoleUpLevelFailed", 7);
    }
    return true;
}

void RoleControl::UpRoleLevel() {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    if (!r) return;
    LobbyToServices::ButtonScale(uplevel_button ? uplevel_button->GetTransform() : nullptr);
    LobbyToServices::PlaySmallButton();
    if (r->IsRoleMax(Role_type)) {
        engine::Debug::Log("达到满级");
        return;
    }
    if (Shortage()) return;
    is_enough_tipAnim = false;
    if (anim) anim->Play("None", 7);
    // Pays and raises the level before anything is redrawn, since the refresh reads the new values
    // back.
    r->UpRoleLevel(Role_type);
    if (uplevelEffect) uplevelEffect->Play();
    RefreshAfterPurchase();
    if (engine::GameObject* model = ModelObject(Role_type)) {
        PlayRoleMusic(Role_type, model->GetComponent<engine::AudioSource>());
        auto* w = model->GetComponent<WeaonRefrence>();
        auto* a = model->GetComponent<engine::Animator>();
        // Tested before UpRoleLevelSingle below, which clears is_weapon.
        if (is_weapon) {
            if (w && roles)
                w->weapon_level = roles->Weapon_Rank - (IsRoleAdvanced(Role_type) ? 10 : 0);
            if (Role_type != RoleType::DOGROBBER) {
                // While this is set RoleExplicitBack refuses to close the details. DOGROBBER gets
                // the new weapon level but no swap animation, so the flag stays down for it.
                is_change_weapon = true;
                if (a) a->SetTrigger("Weapon_Out");
            }
        } else if (!is_change_weapon && !is_levelup) {
            // Keeps further level-ups from firing the trigger again until the flag is cleared.
            is_levelup = true;
            if (a) a->SetTrigger("LevelUp");
        }
    }
    UpRoleLevelSingle();
    // UpRoleLevelSingle has just taken off the 50 of an advanced role, so the tip shows 7 rather
    // than 57.
    if (roleLevelUpTips) roleLevelUpTips->SetText(std::to_string(Role_level));
    if (anim) anim->Play("RoleUplevelTips", 6);
}

// After a paid level-up or advance: the role's data, every card shown, the attributes, the
// model and the buttons.
void RoleControl::RefreshAfterPurchase() {
    UpDataRole();
    for (const auto& card : AllRole)
        if (card && card->GetGameObject()->ActiveSelf()) card->InitRole(false);
    InitRoleAttribute();
    InitRoleShow();
    ChangeUpButtonState();
}

void RoleControl::UpRoleRank() {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    if (!r) return;
    LobbyToServices::ButtonScale(advanced_Button ? advanced_Button->GetTransform() : nullptr);
    LobbyToServices::PlaySmallButton();
    // Only a role at the top of its first stage advances: a press that comes late (the button
    // already gone after an advance) must not advance a role below its top or a second time.
    if (!r->IsRoleMax(Role_type) || IsRoleAdvanced(Role_type)) return;
    if (Shortage()) return;
    is_levelup = false;
    is_enough_tipAnim = false;
    is_change_weapon = false;
    if (anim) anim->Play("None", 7);
    r->RoleAdvanced(Role_type);
    // Comes after the advance is recorded, because only advanced roles are swapped, and before
    // ModelObject, which then returns the new model.
    IsAdvancedModel();
    if (upAdvancedEffect) upAdvancedEffect->Play();
    RefreshAfterPurchase();
    if (engine::GameObject* model = ModelObject(Role_type)) {
        PlayRoleMusic(Role_type, model->GetComponent<engine::AudioSource>());
        if (auto* w = model->GetComponent<WeaonRefrence>(); w && roles) {
            w->weapon_level = roles->Weapon_Rank - 10;
            w->updateCurRoleWeapon();
        }
    }
    // Every row moves from level i to 50 + i, so the whole list is refilled, not just two rows.
    InitRoleLevel();
    if (roleLevelUpTips) roleLevelUpTips->SetText(std::to_string(Role_level));
    // Runs last: the show needs the pair of models that IsAdvancedModel handed over.
    if (RoleAdvanced* show = RoleAdvanced::_RoleAdvanced.Get()) show->BeginAdvancing();
}

// Measured on the first row, with 140 as the fallback; with FrameHeight's fallback of 700, five
// rows fit the frame.
float RoleControl::RowHeight() const {
    if (role_level_list && role_level_list->Count() > 0)
        if (auto* rt = engine::RectTransform::Of(role_level_list->Row(0))) return rt->SizeDelta().y;
    return 140;
}

float RoleControl::FrameHeight() const {
    auto* rt = roleLevel_details ? engine::RectTransform::Of(roleLevel_details.Get()) : nullptr;
    return rt ? rt->SizeDelta().y : 700;
}

void RoleControl::InitRoleLevel() {
    highestGrade = 0;
    is_weapon = false;
    default_fire_ID = -1;
    const bool advanced = IsRoleAdvanced(Role_type);
    if (role_level_list)
        for (int i = 1; i <= maxlevel && i <= role_level_list->Count(); ++i)
            if (auto* row = role_level_list->Unit<RoleLevelItem>(i - 1))
                row->InitData(advanced ? 50 + i : i, Role_type);
    // Role_level arrives with 50 on top for an advanced role and leaves as the position in the
    // list. It must be set anew before the next call, or 50 would come off twice.
    if (advanced) Role_level -= 50;
    LevelLocation(Role_level, RowHeight(), FrameHeight());
}

// Refills only the row just reached and the one after it. For an advanced role at 57 these are
// rows 7 and 8, filled with levels 57 and 58, and Role_level becomes 7.
void RoleControl::UpRoleLevelSingle() {
    highestGrade = 0;
    is_weapon = false;
    default_fire_ID = -1;
    const bool advanced = IsRoleAdvanced(Role_type);
    const int level = advanced ? Role_level - 50 : Role_level;
    if (role_level_list)
        for (int i : {level, level + 1})
            if (i >= 1 && i <= role_level_list->Count())
                if (auto* row = role_level_list->Unit<RoleLevelItem>(i - 1))
                    row->InitData(advanced ? 50 + i : i, Role_type);
    Role_level = level;
    LevelLocation(level, RowHeight(), FrameHeight());
}

// Scrolls the list to level n, for rows of height h in a frame of height H. With 140 and 700, a is
// 5: level 3 aims at 490 and level 20 at 2590. Far targets are jumped to or approached by a jump,
// so the glide never has to cross the whole list.
void RoleControl::LevelLocation(int n, float h, float H) {
    // Rejecting h at or below zero also protects the division on the next line.
    if (!role_level_parent || h <= 0) return;
    const int a = static_cast<int>(std::ceil(H / h));
    engine::Vector3 p = role_level_parent->LocalPosition();
    const float y = p.y;
    float target;
    if (n < a) {
        target = n * h + h / 2;
        if (target < y) role_level_parent->SetLocalPosition({p.x, H / 2, p.z});
    } else {
        // a / 2 is an integer division, so 5 rows count as 2: 70 + 18 * 140 = 2590.
        target = h / 2 + (n - a / 2) * h;
        if (target >= y) {
            role_level_parent->SetLocalPosition({p.x, target, p.z});
        } else {
            // The list already stands beyond the first target, so the aim moves further on: level
            // 20 gives 70 + 22 * 140 = 3150. If that is at most two rows ahead, the list is first
            // set to 2870 and glides from there.
            target = h / 2 + (a / 2 + n) * h;
            if (target <= y + 2 * h) role_level_parent->SetLocalPosition({p.x, n * h + h / 2, p.z});
        }
    }
    // MoveLevelList reads deviation on every pass, and the old coroutine is stopped so that two of
    // them don't move the list at once.
    deviation = target;
    StopCoroutine("MoveLevelList");
    StartCoroutine("MoveLevelList", MoveLevelList());
}

// Each pass covers 6% of the distance left, so the steps shrink and the target is never met
// exactly; the 0.1 tolerance ends the loop. From 140 away the first step is 8.4, and it takes
// about 118 passes.
engine::Routine RoleControl::MoveLevelList() {
    for (;;) {
        // Checked on each pass, since the list may have gone during the wait.
        if (!role_level_parent) co_return;
        engine::Vector3 p = role_level_parent->LocalPosition();
        if (std::fabs(p.y - deviation) < 0.1f) co_return;
        role_level_parent->SetLocalPosition({p.x, p.y + (deviation - p.y) * 0.06f, p.z});
        co_await engine::WaitForSeconds{0.16f};
    }
}

void RoleControl::DestroyRoleLevelObj() {
    if (role_level_list) role_level_list->Clear();
}

void RoleControl::RoleExplicitBack(bool at_once) {
    // Does nothing when no details are open or while a weapon swap is playing.
    if (!is_OpenRoleExplicit || is_change_weapon) return;
    LobbyToServices::PlaySmallButton();
    LobbyToServices::ButtonScale(Back ? Back->GetTransform() : nullptr);
    is_enough_tipAnim = false;
    if (anim) anim->Play("None", 7);
    // Has to happen before Role_type is cleared, because the model is found by it.
    if (engine::GameObject* model = ModelObject(Role_type)) model->SetActive(false);
    // at_once resets the cards here and now; otherwise only the closing clip is started and the
    // cards are left alone.
    if (at_once) {
        if (anim) anim->Play("None", 3);
        CloseRoleShow(true);
    } else if (anim) {
        anim->Play("CloseRoleInformation", 3);
    }
    Role_type = RoleType::NONE;
    is_change_weapon = false;
    is_OpenRoleExplicit = false;
    if (roleShow_details) roleShow_details->SetActive(false);
    if (uplevel_button_mask) uplevel_button_mask->SetActive(false);
    // The rows are dropped on closing; InitDetails makes them again through Fit.
    DestroyRoleLevelObj();
}

void RoleControl::CloseRoleShow(bool at_once) {
    for (const auto& card : AllRole) {
        if (!card || !card->GetGameObject()->ActiveSelf()) continue;
        if (auto* a = card->GetComponent<engine::Animator>())
            a->Play(at_once ? "None" : "CloseRoleShow", 0);
        card->InitRoleP(at_once);
    }
}

void RoleControl::RoleData_Updata() {
    for (const auto& card : AllRole)
        if (card && card->GetGameObject()->ActiveSelf()) card->InitRole(true);
}

// Refreshes by closing and reopening: the open role is saved, the panel goes back to its list
// state, and the role's card is clicked in code. If no card has that type, the panel stays on the
// list.
void RoleControl::RolePlaneUpdata() {
    if (!is_OpenRolePlane) return;
    if (!is_OpenRoleExplicit) {
        InitRoles();
        return;
    }
    const RoleType open = Role_type;
    is_OpenRoleExplicit = false;
    InitRoles();
    DestroyRoleLevelObj();
    if (RoleItem* card = CardOf(open)) card->OnClick();
}

void RoleControl::CloseRolePlane() {
    if (RoleItem* card = CardOf(Role_type)) card->StopAllCoroutines();
}

// Counts the cards whose role can be levelled up now. Cards of type NONE are left out, and without
// role data the count is 0.
int RoleControl::RoleSatisfyNumber() const {
    RolesDataManage* r = RolesDataManage::_instance.Get();
    int n = 0;
    if (r)
        for (const auto& card : AllRole)
            if (card && card->Role_type != RoleType::NONE && r->IsUpRoleLevel(card->Role_type)) ++n;
    return n;
}
