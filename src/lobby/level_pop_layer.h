// The pop-up that greets the player in the lobby after the account level rose in a battle: the
// new level and what it grants, a bonus with its new total or a new role.
#pragma once

#include <string>

#include "data/role_type.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"

class PopupWindow;

class LevelPopLayer : public engine::Behaviour {
  public:
    static engine::Ref<LevelPopLayer> _instence;
    static constexpr const char* kController = "Anim/LevelPopLayer";

    engine::Ref<engine::GameObject> _hideShowLayer, _NoPlayerReward, _PlayerReward;
    engine::Ref<engine::Image> _mask, _icon, _playerIcon, _levelPartic, _levelBg, _RewardBg;
    engine::Ref<engine::Text> _title, _levelText, _rewardType, _rewardAdd, _playerName,
        _confirmText;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleSystem> _paritic;
    engine::Ref<engine::Button> _confirmButton;
    engine::SpriteRef _HPSprite, _GoldSprite, _ExpSprite, _DamageSprite, _FrequencySprite,
        _ChanceSprite;
    int Latelevel = 0;
    // The body's scale-in over the backdrop and its scale-out.
    engine::Ref<PopupWindow> popup;

    // Builds the pop-up's widget tree (hidden) under `canvas`.
    static LevelPopLayer* Build(engine::Transform* canvas);

    void ShowThisLayer();
    // The opening: backdrop and body grow in, then the title, the level badge with its glow,
    // the reward and the confirm button pop in turn.
    void ShowAction();
    void SetData();
    void IsBuff(int id);
    void IsPlayer(int id);
    void CloseThisLayer();
    void FontLaugSize();
    // The role's portrait by its resource path (none for other types), and its name.
    static std::string GetIcon(DataStruct::RoleType type);
    static std::string GetName(DataStruct::RoleType type);
    // "+" and the whole percent of a bonus factor, as the level panel shows percentages: the
    // shortest decimal form (seven significant digits) cut at the point. 1.15 reads "+15%".
    static std::string BonusText(float factor);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
