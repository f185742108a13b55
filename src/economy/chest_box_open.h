// The chest opening overlay: the chest flies from where it was pressed to the middle of the
// screen, bursts open and each tap reveals the next role card drawn from it, until a last tap
// fades the overlay out. It shows what the caller granted and grants nothing.
#pragma once

#include <vector>

#include "data/role_type.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class RowList;

class ChestBoxOpen : public engine::Behaviour {
  public:
    static engine::Ref<ChestBoxOpen> _shardInstence;
    static ChestBoxOpen* _instence() { return _shardInstence.Get(); }
    static constexpr const char* kController = "Anim/UI/ChestBoxOpen";

    std::string _backSpriteBlue = "UI/Box/开箱背景1", _backSpriteYello = "UI/Box/开箱背景2",
                _backSpriteViolet = "UI/Box/开箱背景3", _backSpriteOrige = "UI/Box/开箱背景4";
    engine::Ref<engine::Button> _openButton;
    engine::Ref<engine::Image> _iconBg, _icon, _boxIcon;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<RowList> list;  // the small cards, fitted to the rewards
    engine::Ref<engine::Scrollbar> scrollBar;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::GameObject> _partic;
    std::vector<int> _reward;
    int _index = 0;
    int type = 0;
    engine::Vector3 origePos, movePosRight, movePosLeft;
    float moveFloat = 0;

    static ChestBoxOpen* Build(engine::Transform* canvas);

    void ShowThisLayer(std::vector<int> reward, engine::Vector3 boxOrigePos, int type, float scale);
    void OnOpenButton(bool is_BoxAction);
    void HideThisLayer();
    void SetButton();
    static std::string GetIcon(DataStruct::RoleType m_type);
    void SetData(std::vector<int> reward);
    void SetListLengh();
    void BackGroudColor(int type);
    void InvokAni();
    void ShowThisLayerAnim(engine::Vector3 boxOrigePos, int type, float scale);
    // Another flight, which no opening uses: the chest shakes, then grows to full size while it
    // steps along the curve from `benPos` through `centerPos` toward the resting point every
    // 0.01 s, up to nine tenths of the way. `type` is not used.
    engine::Routine Baseer(engine::Vector2 centerPos, engine::Vector2 benPos, int type);
    // The overlay shows (its open button is active), from the flight to the end of the fade.
    bool IsShowing() const;
    // The chest is still flying in: taps reveal nothing yet.
    bool IsFlying() const { return flying_; }
    // Cards revealed so far, and the cards of this opening.
    int Revealed() const { return _index; }
    int Cards() const;

    std::string ClassName() const override { return "ChestBoxOpen"; }
    ENGINE_METHODS(ChestBoxOpen, Behaviour, ENGINE_METHOD(ChestBoxOpen, InvokAni),
                   ENGINE_METHOD(ChestBoxOpen, SetButton))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine FadeOut();
    void Squash(bool thenUsable);
    bool flying_ = false;
    bool fading_ = false;
};
