// The account buffs the player holds now, rebuilt from the player level (and the social-link
// flag), and applied to numbers on request.
#pragma once

#include <memory>
#include <vector>

#include "data/buff_struct.h"
#include "engine/core/behaviour.h"

class BuffDataManage : public engine::Behaviour {
  public:
    static engine::Ref<BuffDataManage> _instance;
    static constexpr int kSocialBuff = 9001;

    // Held buffs (the table's records), one entry per level that grants each.
    std::vector<std::shared_ptr<DataStruct::BuffStruct>> _buff_list;

    // Every buff of every level from 1 to the player's, then the social-link buff when set.
    void UpdateBuff();
    void ClearBuff();
    void AddBuff(int id);
    void DeleteBuff(int id);
    // The value with every held buff of that type and add type applied in list order: add type
    // 1 multiplies by 1 + UpNumber / 100 (divides, for the fire rate), others add UpNumber.
    float GetNumberByType(float _original, DataStruct::BuffType _type, int _add_type) const;
    // The value multiplied by every held percent buff of that type.
    float GetNumberByTypeShow(float _original, DataStruct::BuffType _type) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
