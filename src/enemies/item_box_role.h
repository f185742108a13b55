// The crate bonuses of one soldier: seconds left per bonus type and the share each gives;
// the soldier controller asks it for speed, damage taken, damage, fire interval and reach.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "enemies/item_box_type.h"
#include "engine/core/behaviour.h"

namespace engine {
class ParticleSystem;
}
class PlayerControll;

class ItemBoxRole : public engine::Behaviour {
  public:
    float _buff_time = 60;
    std::map<ItemBoxType, float> _all_item_buff;
    float _defens_pro = 0.25f;
    float _speed_pro = 0.25f;
    float _attack_pro = 0.1f;
    float _attack_rate = 0.1f;
    float _attack_range = 0.1f;
    engine::Ref<PlayerControll> _role_controll;
    std::vector<engine::Ref<engine::ParticleSystem>> _item_effect_list;

    // Adds a bonus; true when the soldier had no entry for the type.
    bool AddBuffByType(ItemBoxType _type, float _add_pro, float _add_time);
    bool IsHaveByType(ItemBoxType _type) const;
    float GetBuffTime(ItemBoxType _type) const;
    void RemoveBuffByType(ItemBoxType _type);
    float GetRoleSpeed(float n) const;
    float DownDefens(float _hp) const;
    int64_t GetAttackNumber(int64_t n) const;
    float GetAttackRate(float n) const;
    float GetAttackRange(float n) const;

    std::string ClassName() const override { return "ItemBoxRole"; }

  protected:
    void Start() override;
    void Update() override;
};
