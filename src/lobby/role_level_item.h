// One level row of the role details: what one level of the role brings (a new weapon, or up to
// two attribute gains), drawn in the reached or the still-ahead style.
#pragma once

#include <string>
#include <vector>

#include "data/role_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"

class RoleLevelItem : public engine::Behaviour {
  public:
    // One style's members: the reached group (unlock_*) or the level-ahead one (unlocked_*).
    struct Group {
        engine::Ref<engine::GameObject> root, fire, addition, attribute_1, attribute_2;
        engine::Ref<engine::Text> level, tip, fire_name, attribute_text1, attribute_text2;
        engine::Ref<engine::Image> fire_image, attribute_image1, attribute_image2;
    };

    int level = 0;
    DataStruct::RoleType Role_type = DataStruct::RoleType::NONE;
    bool is_Advanced = false;
    std::vector<engine::SpriteRef> unlock_sprite, unlocked_sprite;  // HP, ATTACK, CRITICAL,
                                                                    // ATTACKRATE, WEAPONUP
    Group unlock, unlocked;

    // Builds a row (the list's template) under `parent`.
    static engine::GameObject* Build(engine::Transform* parent);

    void InitData(int rank, DataStruct::RoleType type);
    engine::SpriteRef GetSpriteWithRoleAttrType(int style, int gain_type) const;
    static std::string GetWeponName(DataStruct::RoleType type);

  private:
    void Fill(Group& g, int style, int rank);
};
