/*
 * Runs a crate through its stages from Update: fall, wait for the captain, open, fly the item to
 * him, pay out. Invoke calls bridge the timed gaps, with HideJumpObj making the crate openable,
 * ShowItem leading on to MoveItem, and HideBox removing the shell. Flags pick the stage of a
 * frame, and the flight is tested before the opened flag because both are set by then. AddBUFF
 * ends the sequence: it pays the squad, then takes the crate off the manager's list and destroys
 * it.
 */
#include "enemies/item_box.h"

#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "enemies/battle_ui_calls.h"
#include "enemies/enemy_outside_calls.h"
#include "enemies/item_box_manager.h"
#include "enemies/item_box_role.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

using engine::Vector3;

namespace {
constexpr float kOpenTime = 1.5f;

engine::GameObject* CaptainObject() {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    return squad && squad->_captain ? squad->_captain->GetGameObject() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void ItemBox::Start() {
    // The spawn position becomes the landing point; the crate is lifted 20 units and Update brings
    // it down again.
    _end_point = GetTransform()->Position();
    _start_point = _end_point + Vector3(0, 20, 0);
    GetTransform()->SetPosition(_start_point);
    Show(_pro_obj, false);
}

void ItemBox::Update() {
    float dt = engine::Time::DeltaTime();
    // The turn is a fixed step per frame; dt only holds the item still while game time stands.
    if (_item_obj && dt > 0)
        _item_obj->GetTransform()->Rotate(Vector3(0, 5, 0), engine::Space::World);

    if (_is_move_state) {
        engine::GameObject* captain = CaptainObject();
        // The flight takes half a second and aims at the captain's current position, so it follows
        // him as he moves. Without a captain it waits with its progress kept.
        if (captain && _item_obj) {
            _move_pro = std::min(_move_pro + 2 * dt, 1.0f);
            _item_obj->GetTransform()->SetPosition(
                Vector3::Lerp(_item_start_point, captain->GetTransform()->Position(), _move_pro));
            if (_move_pro >= 1) {
                _is_move_state = false;
                AddBUFF();
            }
        }
        return;
    }
    if (_is_open_item) return;

    // The fall takes one second; the clamp to 1 makes the last step end exactly on _end_point.
    if (_point_pro < 1) {
        _point_pro = std::min(_point_pro + dt, 1.0f);
        GetTransform()->SetPosition(Vector3::Lerp(_start_point, _end_point, _point_pro));
        if (_point_pro >= 1 && !landed_) {
            landed_ = true;
            Show(_range_obj, true);
            if (auto* a = _jump_obj.Get()) a->SetBool("Down", true);
            Invoke("HideJumpObj", 1);
        }
        return;
    }

    // Leaving the range restores the full time, so the captain has to stay for one unbroken
    // stretch.
    if (!Is_Enter()) {
        Show(_pro_obj, false);
        _wait_time = kOpenTime;
        return;
    }
    _wait_time -= dt;
    if (engine::GameObject* ring = _pro_obj.Get()) {
        ring->SetActive(true);
        if (engine::Camera* cam = engine::Camera::Main())
            ring->GetTransform()->SetForward(cam->GetTransform()->Forward());
    }
    // The fill grows as time runs out: with 0.6 s left it is 1 - 0.6 / 1.5 = 0.6.
    if (engine::GameObject* fill = _pro_mater.Get())
        if (auto* r = fill->GetComponent<engine::Renderer>())
            r->GetMaterial()->SetFloat("_BloodValue", 1 - _wait_time / kOpenTime);
    if (_wait_time <= 0) {
        Show(_pro_obj, false);
        OpenBox();
    }
}

bool ItemBox::Is_Enter() {
    if (!_is_jump_over) return false;
    engine::GameObject* captain = CaptainObject();
    if (!captain) return false;
    return Vector3::Distance(GetTransform()->Position(), captain->GetTransform()->Position()) <
           _box_range;
}

void ItemBox::HideJumpObj() {
    _is_jump_over = true;
}

// Setting _is_open_item stops Update from counting down and opening again. The item appears after
// 0.5 s and starts its flight a second later, about when the shell is hidden at 1.5 s.
void ItemBox::OpenBox() {
    _is_open_item = true;
    if (auto* a = _jump_obj.Get()) a->SetBool("Open", true);
    Show(_range_obj, false);
    Invoke("HideBox", 1.5f);
    Invoke("ShowItem", 0.5f);
}

void ItemBox::ShowItem() {
    Show(_open_effect, true);
    Show(_item_obj, true);
    EnemyOutsideCalls::PlayEffectSound(EffectSoundType::OpenMatter);
    Invoke("MoveItem", 1);
}

void ItemBox::MoveItem() {
    if (_item_obj) _item_start_point = _item_obj->GetTransform()->Position();
    _is_move_state = true;
}

void ItemBox::HideBox() {
    Show(_hide_box, false);
}

// Pays the soldiers who have joined at this moment; RemoveBox comes last because it destroys this
// crate.
void ItemBox::AddBUFF() {
    EnemyOutsideCalls::PlayEffectSound(EffectSoundType::GetMatter);
    if (SoldierMgr* squad = SoldierMgr::_Instance.Get())
        for (const auto& s : squad->_soldiers) {
            if (!s) continue;
            auto* pc = s->GetComponent<PlayerControll>();
            if (!pc || !pc->is_join_team) continue;
            if (auto* role = s->GetComponent<ItemBoxRole>())
                role->AddBuffByType(_type, _add_pro, _box_show_time);
        }
    EnemiesToBattleUi::AddNewDrop(static_cast<int>(_type));
    RemoveBox();
}

void ItemBox::RemoveBox() {
    if (ItemBoxManager* m = ItemBoxManager::_instance.Get()) m->RemoveBoxByList(GetGameObject());
    engine::Destroy(GetGameObject());
}
