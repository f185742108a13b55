// The role-unlock cell of a level reward row: the role a player level unlocks, with the role's
// model lifted next to the row.
#pragma once

#include "engine/core/method_table.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"
#include "lobby/count_base.h"

class UnLookPeople : public CountBase {
  public:
    static constexpr const char* kModelPath = "Canvas/等级奖励界面/角色信息界面/Soldier";

    engine::SpriteRef _leftViolet, _leftGree, _rightViolet, _rightGree;
    engine::Ref<engine::Image> _leftImage, _rightImage, _lookImage;
    engine::Ref<engine::Text> _name, _describe, _lookText;
    bool is_cloneMood = false;
    engine::Ref<engine::GameObject> playerMode;

    // Builds the cell (the panel's role badge template) under `parent`.
    static engine::GameObject* Build(engine::Transform* parent);

    void SetData(int idOrType, int _id) override;
    void GetText();
    void FontLaugSize();
    void Come();
    void Out();

    ENGINE_METHODS(UnLookPeople, CountBase, ENGINE_METHOD(UnLookPeople, Come))
};
