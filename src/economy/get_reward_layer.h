// One reusable fly layer of the lobby: a burst of gold-coin or diamond icons springs up at a
// point and flies into the top bar's gold or diamond counter, then the layer hides again.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace engine {
class Transform;
}

class GetRewardLayer : public engine::Behaviour {
  public:
    static constexpr int kGoldIcons = 9;
    static constexpr int kDiamondIcons = 6;

    // Every position below is in the local space of `_hidShowLayer`.
    engine::Ref<engine::Image> _bg;
    engine::SpriteRef _SpGold, _SpDimonds;
    engine::Ref<engine::GameObject> _hidShowLayer;
    engine::Ref<engine::GameObject> goldObj, dimondsObj;
    engine::Vector2 goldComPos, dimondsComPos;
    std::vector<engine::Ref<engine::Image>> allImageList;
    std::vector<engine::Vector2> goldsPos;
    std::vector<engine::Vector2> dimondsPos;
    std::vector<engine::Vector3> dimondsRotat;
    std::vector<float> dimondsScale;
    int dimondsTim = 0;
    engine::Vector3 _localPos;

    // `type` 1 gold, 2 diamonds; `localPos` a world position; `is_bgRay` true: the background
    // swallows touches until the layer hides.
    void ShowThisLayer(int type, engine::Vector3 localPos, bool is_bgRay);
    void GoldIconAni();
    void DimondsIconAni();
    void HideThisLayer();

    // The layer's widget tree under `parent`, flying to the given counters.
    static engine::GameObject* Build(engine::Transform* parent,
                                     engine::Ref<engine::GameObject> gold,
                                     engine::Ref<engine::GameObject> diamonds);

    std::string ClassName() const override { return "GetRewardLayer"; }
    ENGINE_METHODS(GetRewardLayer, Behaviour, ENGINE_METHOD(GetRewardLayer, GoldIconAni),
                   ENGINE_METHOD(GetRewardLayer, DimondsIconAni),
                   ENGINE_METHOD(GetRewardLayer, HideThisLayer))

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Appends the burst tables once.
    void FillTables();
    // The counters' positions in layer space, computed once, at the start or at the first
    // request if that comes first.
    void ComputeTargets();
    // Updates `target` to the counter's position in layer space; a missing counter keeps it.
    void CounterPos(const engine::Ref<engine::GameObject>& counter, engine::Vector2& target) const;
    engine::Transform* Space() const;

    bool targetsReady_ = false;
};
