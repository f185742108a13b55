// The battle scene's enemy manager: holds the captain that enemies chase and carries out the
// slow-down and full-screen bomb props on the whole enemy crowd.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"

class EnemyControll;
class BossCommon;

using Delegate_PropSlow = engine::Event<float>;
using Delegate_Restore = engine::Event<>;

class EnemyManager : public engine::Behaviour {
  public:
    static engine::Ref<EnemyManager> _Instance;

    engine::Ref<engine::GameObject> PlayerCaptain;
    float SlowContinueTime = 30;
    float Uswd_slow_time = 0;
    bool IsPropSlow = false;
    engine::PrefabRef FullScreenBoomParticle;
    engine::PrefabRef FullScreenSlowDownParticle;
    engine::PrefabRef SlowDownParticle;
    Delegate_PropSlow EnemySlow;
    Delegate_Restore EnemyRestore;
    engine::Ref<EnemyControll> enemy;
    engine::Ref<BossCommon> boss;

    void PropSlowDoun();
    void RestoreEnemySpeed();
    void FullScreenBoomb();
    // The slow-down mark an enemy or boss carries while slowed, under `parent`: the scene's
    // effect when it has one, else a bare marker so that a restore still finds it.
    static engine::GameObject* MakeSlowEffect(engine::Transform* parent, bool scaled = false);

    std::string ClassName() const override { return "EnemyManager"; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
