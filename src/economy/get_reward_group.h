// The lobby's keeper of fly layers: hands each fly-to-counter request to an idle layer, making a
// new one when all are busy, so several animations can run at once.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/resources/resources.h"

namespace engine {
class Transform;
}

class GetRewardGroup : public engine::Behaviour {
  public:
    static engine::Ref<GetRewardGroup> shardInctence;
    // The live group; none once its object has been destroyed.
    static GetRewardGroup* _instence() { return shardInctence.Get(); }

    engine::PrefabRef item;  // template of one layer (a GetRewardLayer)
    std::vector<engine::Ref<engine::GameObject>> itemList;
    bool is_active = false;

    // `type` 1 gold, 2 diamonds; `localPos` the world position of the claimed reward's icon;
    // `is_bgRay` true: touches are swallowed until the layer hides. Silent: callers play sounds.
    void ShowThisLayer(int type, engine::Vector3 localPos, bool is_bgRay);

    // The group under `canvas` with one layer ready; the layers fly to the counters of the main
    // screen found under `canvas`.
    static GetRewardGroup* Build(engine::Transform* canvas);

    std::string ClassName() const override { return "GetRewardGroup"; }

  protected:
    void Awake() override;
    void OnDestroy() override;
};
