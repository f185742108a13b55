/*
 * Draws one role's card and moves it between its own place and the first slot. InitRole reads the
 * saved level and pieces and picks a locked, collecting, ready or maxed look. A tap through
 * OnClick, or a call to UpdataRoleItem, ends in Press, which starts the glide and hands the role
 * and level to RoleControl; the opening animation plays when the glide arrives. InitRoleP sends
 * the card back to the position stored in Awake, and AdvancedRoleIcon fades from the plain
 * portrait to the advanced one. Widgets are looked up by child path, so names in Build and paths
 * in InitRole must change together.
 */
#include "lobby/role_item.h"

#include <cmath>

#include "data/player_data_manage.h"
#include "data/read_roles_data.h"
#include "engine/render/material.h"
#include "engine/schedule/routine.h"
#include "engine/time/time.h"
#include "lobby/lobby_widgets.h"
#include "lobby/role_control.h"
#include "lobby/roles_data_manage.h"
#include "lobby/services_calls.h"

using namespace LobbyWidgets;
using DataStruct::RoleType;

namespace {
// Portrait file numbers by role type 1 to 9.
constexpr int kPortrait[9] = {5, 6, 7, 3, 0, 2, 4, 8, 1};

// A portrait's own material, so its grey and blend floats are its own.
engine::Material* OwnMaterial(engine::Image* image) {
    // Null comes back just for a null image, so callers that have checked the image use the result
    // directly. The material's name marks an image that already has its own: the first call
    // creates it, later calls return the same one and keep its floats.
    if (!image) return nullptr;
    if (image->HasDefaultMaterial() || image->GetMaterial()->Name() != "RolePortrait") {
        auto m = engine::Material::Create("UI/RolePortrait", "RolePortrait");
        image->SetMaterial(m);
    }
    return image->GetMaterial().get();
}

// A missing object or one without an Image is skipped, so IconBlend can run with either portrait
// absent.
void SetBlend(engine::GameObject* go, float white, float translucent) {
    if (!go) return;
    if (auto* m = OwnMaterial(go->GetComponent<engine::Image>())) {
        m->SetFloat("_White", white);
        m->SetFloat("_Translucent", translucent);
    }
}
}  // namespace

RoleItem* RoleItem::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* card = ButtonWidget("RoleItem", parent, {300, 400}, pos);
    engine::Transform* t = card->GetTransform();
    StillImage("头像", t, {200, 200}, {0, 60});
    auto* root = Rect("RoleIcon_Root", t, {200, 200}, {0, 60});
    StillImage("Init_RoleIcon", root->GetTransform(), {200, 200});
    StillImage("Advanced_RoleIcon", root->GetTransform(), {200, 200});
    Label("名字", t, {280, 50}, {0, -60});
    StillImage("状态框", t, {300, 400});
    engine::Image* bar = StillImage("进度条", t, {160, 30}, {0, -120});
    Label("等级提示", bar->GetTransform(), {100, 40}, {-110, 0});
    engine::Image* fill = StillImage("填充条", bar->GetTransform(), {148, 24});
    auto* fillRect = engine::RectTransform::Of(fill->GetGameObject());
    // The pivot on the left edge makes the bar fill from left to right when InitRole changes its
    // width. At x -74, half of 148, the full fill sits centred in the bar.
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({-74, 0});
    Label("进度提示", bar->GetTransform(), {148, 30});
    StillImage("达到最高等级", bar->GetTransform(), {160, 30});
    auto* lock = Rect("未解锁提示", t, {280, 120}, {0, -20});
    // This label has the same name as the level label under 进度条, so lookups need the full path
    // from the card to reach the right one.
    Label("等级提示", lock->GetTransform(), {200, 50}, {0, 20});
    Label("Text", lock->GetTransform(), {200, 50}, {0, -30});

    auto* item = card->GetGameObject()->AddComponent<RoleItem>();
    item->RoleIcon = t->Find("头像")->GetGameObject();
    item->RoleIcon_Root = root;
    item->Init_RoleIcon = root->GetTransform()->Find("Init_RoleIcon")->GetGameObject();
    item->Advanced_RoleIcon = root->GetTransform()->Find("Advanced_RoleIcon")->GetGameObject();
    const std::string dir = "UI/RoleCard/";
    item->kaung_up = engine::Sprite::Load(dir + "kaung_up");
    item->kaung_down = engine::Sprite::Load(dir + "kaung_down");
    item->Un_kaung_up = engine::Sprite::Load(dir + "Un_kaung_up");
    item->Un_kaung_down = engine::Sprite::Load(dir + "Un_kaung_down");
    item->Max_kaung_up = engine::Sprite::Load(dir + "Max_kaung_up");
    item->Max_kaung_down = engine::Sprite::Load(dir + "Max_kaung_down");
    item->satisfy_progress = engine::Sprite::Load(dir + "satisfy_progress");
    item->Un_satisfy_progress = engine::Sprite::Load(dir + "Un_satisfy_progress");
    card->GetGameObject()->AddComponent<engine::Animator>()->SetController(
        RoleControl::kCardController);
    card->OnClick().Subscribe([item] { item->OnClick(); }, item);
    // The pair of portraits is needed just during the cross-fade; otherwise the single RoleIcon is
    // shown.
    root->SetActive(false);
    return item;
}

void RoleItem::Awake() {
    // This is the home position the card glides back to, so it must be read before any glide.
    // Build places the card before adding this component.
    InitPosition = GetTransform()->LocalPosition();
}

engine::Image* RoleItem::Find(const char* path) const {
    engine::Transform* t = GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

engine::Text* RoleItem::FindText(const char* path) const {
    engine::Transform* t = GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

void RoleItem::Show(const char* path, bool on) const {
    if (engine::Transform* t = GetTransform()->Find(path)) t->GetGameObject()->SetActive(on);
}

std::string RoleItem::GetIcon(RoleType type, bool advanced) {
    const int t = static_cast<int>(type);
    // The range check comes before the table lookup, so NONE or an unknown type gives an empty
    // path instead of reading outside kPortrait. Type 1 takes entry 0, which is 5, and yields
    // "UI/HeadPortrait/兵种-5".
    if (t < 1 || t > 9) return "";
    return std::string(advanced ? "UI/HeadPortrait_Advanced" : "UI/HeadPortrait") + "/兵种-" +
           std::to_string(kPortrait[t - 1]);
}

std::string RoleItem::GetName(RoleType type) {
    const int t = static_cast<int>(type);
    if (t < 1 || t > 9) return "";
    // The key is built from 1000 plus the type: type 3 asks for 角色1003名称.
    return Txt("角色名", "角色" + std::to_string(1000 + t) + "名称");
}

void RoleItem::InitRole(bool with_model) {
    RolesDataManage* roles = RolesDataManage::_instance.Get();
    RoleControl* panel = RoleControl::_RoleControl.Get();
    // Without the saved roles, the static data or a role, the card keeps whatever it showed
    // before.
    if (!roles || !ReadRolesData::_instance || Role_type == RoleType::NONE) return;
    // Puts the single portrait back, also when a cross-fade was cut short.
    if (RoleIcon) RoleIcon->SetActive(true);
    if (RoleIcon_Root) RoleIcon_Root->SetActive(false);
    is_Advanced = RoleControl::IsRoleAdvanced(Role_type);
    // Both stay 0 when the player has no record for this role, and a level below 1 leads to the
    // locked look. Role_level, from GetRoleLevel, is kept apart from this stage level and is the
    // one handed to the panel.
    int level = 0, pieces = 0;  // the level within the stage
    for (const auto& [type, record] : roles->_rolesList)
        if (type == Role_type) level = record->level, pieces = record->piece_number;
    Role_level = roles->GetRoleLevel(Role_type);
    // Keeps the panel's copy in step when this card's role is the selected one, for instance after
    // its level has changed.
    if (panel && panel->Role_type == Role_type) panel->Role_level = Role_level;

    auto next = ReadRolesData::_instance->GetStaticData(Role_type, level + 1);
    auto current = ReadRolesData::_instance->GetStaticData(Role_type, level);
    engine::Image* portrait = Find("头像");
    if (portrait) portrait->SetSprite(GetIcon(Role_type, is_Advanced));
    if (with_model && current && panel)
        if (WeaonRefrence* model = panel->ModelOf(Role_type)) {
            model->weapon_level = current->Weapon_Rank;
            model->updateCurRoleWeapon();
        }
    auto* button = GetComponent<engine::Button>();
    engine::Image* frame = Find("状态框");
    engine::Image* bar = Find("进度条");
    engine::Image* fill = Find("进度条/填充条");
    engine::Text* levelText = FindText("进度条/等级提示");
    engine::Text* count = FindText("进度条/进度提示");
    engine::Text* name = FindText("名字");
    const int playerLevel =
        PlayerDataManage::_instance ? PlayerDataManage::_instance->GetPlayerLevel() : 0;
    // A missing row for the next level is treated like a maxed role and takes the else branch.
    if (next && !roles->IsRoleMax(Role_type)) {
        // Exactly the opposite of the locked test below, so the portrait is grey and at 110/255
        // opacity in the locked look and nowhere else. Change both conditions together.
        const bool colour = next->Unlook_Level <= playerLevel && level > 0;
        if (portrait) {
            portrait->SetColor({1, 1, 1, colour ? 1.0f : 110.0f / 255.0f});
            OwnMaterial(portrait)->SetFloat("_BlackOrWhite", colour ? 0.0f : 1.0f);
        }
        Show("进度条/达到最高等级", false);
        // The unlock level comes from the next level's row. At player level 10, a row asking for
        // 12 locks the card even if the role already has a level.
        if (next->Unlook_Level > playerLevel || level < 1) {
            if (button) button->SetInteractable(false);
            if (frame) frame->SetSprite(Un_kaung_up);
            if (bar) bar->SetSprite(Un_kaung_down);
            Show("未解锁提示", true);
            if (engine::Text* t = FindText("未解锁提示/等级提示"))
                t->SetText(std::to_string(next->Unlook_Level));
            if (engine::Text* t = FindText("未解锁提示/Text")) t->SetText(Txt("UI", "Unlock"));
            Show("进度条/等级提示", false);
            Show("进度条/填充条", false);
            if (count) count->SetText(std::to_string(pieces) + "/???");
            Show("名字", false);
            // Leaves before the last two lines, which would show the level label and hide the lock
            // hint again.
            return;
        }
        if (button) button->SetInteractable(true);
        Show("名字", true);
        if (name) name->SetText(GetName(Role_type));
        if (levelText) levelText->SetText(std::to_string(level));
        const int need = roles->GetNeedPiece(Role_type);
        auto* fillRect = fill ? engine::RectTransform::Of(fill->GetGameObject()) : nullptr;
        const float height = fillRect ? fillRect->SizeDelta().y : 0;
        // With pieces not negative, need is above zero in this branch, so the division has a valid
        // divisor. 5 pieces of 20 give a quarter of progress_length. A need of zero falls to the
        // else branch and a full bar.
        if (pieces < need) {
            // Despite their names, the Max_ sprites serve two looks: too few pieces here, and the
            // maxed role below.
            if (frame) frame->SetSprite(Max_kaung_up);
            if (bar) bar->SetSprite(Max_kaung_down);
            if (fill) fill->SetSprite(Un_satisfy_progress);
            if (fillRect)
                fillRect->SetSizeDelta(
                    {progress_length * static_cast<float>(pieces) / static_cast<float>(need),
                     height});
        } else {
            if (frame) frame->SetSprite(kaung_up);
            if (bar) bar->SetSprite(kaung_down);
            if (fill) fill->SetSprite(satisfy_progress);
            if (fillRect) fillRect->SetSizeDelta({progress_length, height});
        }
        if (count) count->SetText(std::to_string(pieces) + "/" + std::to_string(need));
        Show("进度条/进度提示", true);
        Show("进度条/填充条", true);
    } else {
        // The same card may have been drawn locked earlier, so colour and grey are reset
        // explicitly.
        if (portrait) {
            portrait->SetColor({1, 1, 1, 1});
            OwnMaterial(portrait)->SetFloat("_BlackOrWhite", 0);
        }
        if (frame) frame->SetSprite(Max_kaung_up);
        if (bar) bar->SetSprite(Max_kaung_down);
        Show("名字", true);
        if (name) name->SetText(GetName(Role_type));
        if (levelText) levelText->SetText("<color=#D9115A>" + std::to_string(level) + "</color>");
        Show("进度条/达到最高等级", true);
        Show("进度条/进度提示", false);
        Show("进度条/填充条", false);
        if (button) button->SetInteractable(true);
    }
    Show("进度条/等级提示", true);
    Show("未解锁提示", false);
}

void RoleItem::OnClick() {
    // The sound comes before the guards, so it is heard even when Press ignores the tap.
    LobbyToServices::PlaySmallButton();
    Press(true);
}

void RoleItem::UpdataRoleItem() {
    // Unguarded, so it selects the card again even if its role is already selected or the details
    // are open, and without the button's scale effect.
    Press(false);
}

void RoleItem::Press(bool guarded) {
    RoleControl* panel = RoleControl::_RoleControl.Get();
    if (!panel) return;
    if (guarded) {
        if (panel->is_OpenRoleExplicit) return;
        LobbyToServices::ButtonScale(GetTransform());
        // Tested after the scale effect, so tapping the selected card still gives feedback but
        // starts no second glide.
        if (panel->Role_type == Role_type) return;
    }
    // Ends a glide still under way, which would otherwise pull the card towards another target.
    StopAllCoroutines();
    // The first slot shares the cards' container: its local position is where the card goes.
    StartCoroutine(IconMove(frist_role ? frist_role->LocalPosition() : InitPosition, false));
    // The two calls below take no arguments, so the panel's role and level must be set first.
    panel->Role_type = Role_type;
    panel->Role_level = Role_level;
    panel->OtherOnClick_Role();
    panel->InitDetails();
}

// Each step waits wait_Move seconds, then eases towards `target`. `velocity` lives outside the
// loop because SmoothDamp carries the speed from step to step. Within 2 units the glide counts as
// finished and the card is left there, not snapped to the target. With `restoring` false the
// arrival opens the details; a card already in the first slot opens them after a single wait.
engine::Routine RoleItem::IconMove(engine::Vector3 target, bool restoring) {
    engine::Vector3 velocity{0, 0, 0};
    const float wait = wait_Move;
    for (;;) {
        co_await engine::WaitForSeconds{wait};
        engine::Transform* t = GetTransform();
        if (engine::Vector3::Distance(t->LocalPosition(), target) < 2) {
            if (!restoring)
                if (RoleControl* panel = RoleControl::_RoleControl.Get())
                    if (panel->anim) panel->anim->Play("OpenRoleInformation", 3);
            StopAllCoroutines();
            co_return;
        }
        t->SetLocalPosition(engine::Vector3::SmoothDamp(t->LocalPosition(), target, velocity, 0.08f,
                                                        engine::Time::DeltaTime() + wait));
    }
}

void RoleItem::InitRoleP(bool at_once) {
    if (at_once) {
        GetTransform()->SetLocalPosition(InitPosition);
        return;
    }
    StopAllCoroutines();
    // Passing true keeps the arrival at home from playing the opening animation.
    StartCoroutine(IconMove(InitPosition, true));
}

void RoleItem::AdvancedRoleIcon() {
    // Stopping by name needs the routine started under that same name. A repeated call then
    // restarts the fade instead of running two over the same materials.
    StopCoroutine("IconBlend");
    StartCoroutine("IconBlend", IconBlend());
}

engine::Routine RoleItem::IconBlend() {
    if (RoleIcon) RoleIcon->SetActive(false);
    if (RoleIcon_Root) RoleIcon_Root->SetActive(true);
    if (Init_RoleIcon) {
        Init_RoleIcon->SetActive(true);
        if (auto* i = Init_RoleIcon->GetComponent<engine::Image>())
            i->SetSprite(GetIcon(Role_type, false));
    }
    if (Advanced_RoleIcon) {
        Advanced_RoleIcon->SetActive(false);
        if (auto* i = Advanced_RoleIcon->GetComponent<engine::Image>())
            i->SetSprite(GetIcon(Role_type, true));
    }
    SetBlend(Init_RoleIcon.Get(), 0, 1);
    SetBlend(Advanced_RoleIcon.Get(), 1, 0);
    // w1 and t1 are the old portrait's _White and _Translucent, w2 and t2 the new one's. `s` is
    // read once, so the whole fade uses one step size. With a frame time of 1/60 s it is 0.03: w1
    // passes 0.9 after about 31 steps, t1 drops under 0.8 about 6 steps later, and w2 falls below
    // 0 near step 70.
    float w1 = 0, t1 = 1, w2 = 1, t2 = 0;
    const float s = engine::Time::DeltaTime() * 1.8f;
    for (;;) {
        co_await engine::WaitForSeconds{0.016f};
        w1 += s;
        if (w1 > 0.9f) t1 -= s;
        // The new portrait appears while the old one is still mostly there, so the two overlap. t2
        // rises at double speed up to 0.8, then at the normal rate.
        if (t1 < 0.8f) {
            if (Advanced_RoleIcon) Advanced_RoleIcon->SetActive(true);
            w2 -= s;
            t2 += t2 < 0.8f ? 2 * s : s;
        }
        w1 = std::min(w1, 1.0f);
        t1 = std::max(t1, 0.0f);
        // w2 going below zero ends the fade. RoleIcon returns with the sprite InitRole last gave
        // it, since nothing here changes it; InitRole has to run after the advance for the new
        // portrait to stay.
        if (w2 < 0) {
            if (RoleIcon) RoleIcon->SetActive(true);
            if (RoleIcon_Root) RoleIcon_Root->SetActive(false);
            w2 = 0;
            co_return;
        }
        t2 = std::min(t2, 1.0f);
        SetBlend(Init_RoleIcon.Get(), w1, t1);
        SetBlend(Advanced_RoleIcon.Get(), w2, t2);
    }
}
