// The air-drop screen: one icon per kind of crate buff the squad holds, and the supply plane
// with its drop hint when crates come.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"

class UIAirDropItem;

class UIAirDropControl : public engine::Behaviour {
  public:
    static engine::Ref<UIAirDropControl> _intance;

    engine::Ref<engine::GameObject> airdropitem_parent, airplane_animal_parent, airplane_tip_obj;
    engine::PrefabRef airdropitem_item, airplane_animal_obj;
    std::vector<engine::Ref<UIAirDropItem>> airdrop_list;
    std::vector<engine::Ref<engine::GameObject>> airplane_animal_list;

    void AddNewDrop(int type);
    void AirPlaneAnimal();
    void DestroyAirDrop();
    void DestroyAirDropItem(int type);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine DropTip();
};
