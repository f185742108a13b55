// The single manager of air-drop crates on the field and of the signal-gun flare.
#pragma once

#include <vector>

#include "enemies/item_box_type.h"
#include "enemies/item_obj.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

class ItemBoxManager : public engine::Behaviour {
  public:
    static engine::Ref<ItemBoxManager> _instance;

    std::vector<ItemObj> _obj_list;
    std::vector<engine::Ref<engine::GameObject>> _item_box_list;
    engine::PrefabRef _open_item_gun;
    engine::Ref<engine::GameObject> _launch_obj;
    engine::Vector3 _start_point;
    float _launch_time = 0;
    bool _is_launch = false;

    // Drops a crate unless one stands exactly there; answers whether the point was occupied.
    bool AddBoxByList(ItemBoxType _type, engine::Vector3 _point, float _time);
    void LaunchBullet();
    // The longest time left of that bonus among the joined squad members; 0 when none.
    float GetItemDataByType(ItemBoxType _type);
    void RemoveBoxByList(engine::GameObject* box);
    void ClearBoxList();
    bool GetLaunchState() const { return _is_launch; }

    std::string ClassName() const override { return "ItemBoxManager"; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
