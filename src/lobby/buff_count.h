// The buff cell of a level reward row: the bonus one player level grants, in the reached or
// the still-ahead look.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"
#include "lobby/count_base.h"

class BuffCount : public CountBase {
  public:
    engine::Ref<engine::Image> _backGround, _goldIcon;
    engine::Ref<engine::Text> _buffName, _buffDes;
    engine::SpriteRef _spHp, _spHpNo, _spGold, _spGoldNo, _spExp, _spExpNo, _spAttack, _spAttackNo,
        _spSpeed, _spSpeedNo, _spCrit, _spCritNo, _spBgFinish, _spBgNoFinish;

    // Builds the cell (the panel's buff badge template) under `parent`.
    static engine::GameObject* Build(engine::Transform* parent);

    void SetData(int idOrType, int _id) override;
    void GetText();
    void FontLaugSize();
};
