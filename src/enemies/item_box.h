// One air-drop crate: falls, settles, opens after the captain stands by it for 1.5 s and
// hands its timed bonus to every joined soldier.
#pragma once

#include "enemies/item_box_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace engine {
class Animator;
}

class ItemBox : public engine::Behaviour {
  public:
    ItemBoxType _type = ItemBoxType::ADD_ATTACK;
    // Passed to AddBuffByType as a share: 0.25 raises attack to 1.25 times, or cuts damage taken
    // to 0.75 times.
    float _add_pro = 0.25f;
    // Seconds still to stand by the crate. Update sets it back to kOpenTime whenever Is_Enter
    // fails, as it does until HideJumpObj has run.
    float _wait_time = 1.5f;
    float _box_range = 5;
    // Seconds the bonus lasts, not the crate; the manager sets it through SetShowTime after
    // creating the crate.
    float _box_show_time = 60;
    engine::Ref<engine::Animator> _jump_obj;
    engine::Vector3 _start_point;
    engine::Vector3 _end_point;
    float _point_pro = 0;
    bool _is_jump_over = false;
    engine::Ref<engine::GameObject> _pro_obj;
    engine::Ref<engine::GameObject> _pro_mater;
    bool _is_open_item = false;
    engine::Ref<engine::GameObject> _range_obj;
    engine::Ref<engine::GameObject> _item_obj;
    engine::Ref<engine::GameObject> _open_effect;
    engine::Ref<engine::GameObject> _hide_box;
    engine::Vector3 _item_start_point;
    bool _is_move_state = false;
    float _move_pro = 0;

    void OpenBox();
    void ShowItem();
    void MoveItem();
    void HideBox();
    void HideJumpObj();
    void AddBUFF();
    bool Is_Enter();
    void RemoveBox();
    void SetShowTime(float time) { _box_show_time = time; }

    // The methods that item_box.cpp starts by name through Invoke are listed here, so a rename has
    // to change the string there as well.
    ENGINE_METHODS(ItemBox, Behaviour, ENGINE_METHOD(ItemBox, ShowItem),
                   ENGINE_METHOD(ItemBox, MoveItem), ENGINE_METHOD(ItemBox, HideBox),
                   ENGINE_METHOD(ItemBox, HideJumpObj))
    std::string ClassName() const override { return "ItemBox"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    bool landed_ = false;
};
