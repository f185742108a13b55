/*
 * Applies the slow-down and bomb props to the enemies in the scene. The slow-down goes out through
 * the EnemySlow event, and Update counts its time and ends it with EnemyRestore, so an enemy must
 * be subscribed to both to be slowed and freed. The bomb works directly instead: it finds the
 * ground point the camera looks at and strikes the enemies and bosses whose colliders lie around
 * it. Awake publishes the manager in _Instance, which MakeSlowEffect reads.
 */
#include "enemies/enemy_manager.h"

#include "enemies/boss10.h"
#include "enemies/boss116.h"
#include "enemies/boss117.h"
#include "enemies/boss118.h"
#include "enemies/boss119.h"
#include "enemies/boss120.h"
#include "enemies/boss121.h"
#include "enemies/boss6.h"
#include "enemies/boss7.h"
#include "enemies/boss8.h"
#include "enemies/boss9.h"
#include "enemies/boss_common.h"
#include "enemies/enemy_content.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_outside_calls.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

engine::Ref<EnemyManager> EnemyManager::_Instance;

namespace {
constexpr int kGroundMask = 1 << 14;
constexpr int kEnemyMask = 1 << 9;
constexpr float kRayLength = 500;
constexpr float kBombRadius = 40;

// Casts a ray along the camera's forward axis against layer 14 alone. On failure it returns false
// and leaves point untouched, so callers must check the result.
bool GroundAtScreenCentre(engine::Vector3& point) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return false;
    engine::RaycastHit hit;
    engine::Transform* t = cam->GetTransform();
    if (!engine::Physics::Raycast(t->Position(), t->Forward(), kRayLength, kGroundMask, hit))
        return false;
    point = hit.point;
    return true;
}

// The boss classes the bomb reaches, in the order it asks for them.
BossBaseClass* BombableBoss(engine::GameObject* g) {
    if (auto* b = g->GetComponent<BossCommon>()) return b;
    if (auto* b = g->GetComponent<Boss6>()) return b;
    if (auto* b = g->GetComponent<Boss7>()) return b;
    if (auto* b = g->GetComponent<Boss8>()) return b;
    if (auto* b = g->GetComponent<Boss9>()) return b;
    if (auto* b = g->GetComponent<Boss10>()) return b;
    if (auto* b = g->GetComponent<Boss116>()) return b;
    if (auto* b = g->GetComponent<Boss117>()) return b;
    if (auto* b = g->GetComponent<Boss118>()) return b;
    if (auto* b = g->GetComponent<Boss119>()) return b;
    if (auto* b = g->GetComponent<Boss120>()) return b;
    if (auto* b = g->GetComponent<Boss121>()) return b;
    // A boss of a class not asked for above is passed over by the bomb without damage.
    return nullptr;
}
}  // namespace

engine::GameObject* EnemyManager::MakeSlowEffect(engine::Transform* parent, bool scaled) {
    EnemyManager* mgr = _Instance.Get();
    engine::GameObject* fx = mgr && mgr->SlowDownParticle
                                 ? engine::Instantiate(mgr->SlowDownParticle, parent)
                                 : engine::GameObject::Create("PropSlow", parent);
    if (scaled) fx->GetTransform()->SetLocalScale(engine::Vector3(3, 3, 3));
    return fx;
}

void EnemyManager::Awake() {
    _Instance = this;
    EnemyContent::ApplySceneSettings(*this);
}

void EnemyManager::OnDestroy() {
    // Clears the reference only if it still points here, so a manager that has already taken over
    // is not lost.
    if (_Instance.Get() == this) _Instance.Reset();
}

void EnemyManager::Update() {
    if (!IsPropSlow) return;
    Uswd_slow_time += engine::Time::DeltaTime();
    if (Uswd_slow_time >= SlowContinueTime) {
        IsPropSlow = false;
        Uswd_slow_time = 0;
        // Enemies that came while the prop ran were slowed too: everyone gets speed back.
        EnemyRestore.Invoke();
    }
}

void EnemyManager::PropSlowDoun() {
    engine::Vector3 ground;
    // The effect needs both a ground point and a prefab; the slow-down itself goes ahead without
    // them.
    if (GroundAtScreenCentre(ground) && FullScreenSlowDownParticle)
        engine::Instantiate(FullScreenSlowDownParticle, ground, engine::Quaternion());
    EnemySlow.Invoke(0.8f);
    IsPropSlow = true;
    // A second prop restarts the time.
    Uswd_slow_time = 0;
    EnemyOutsideCalls::PlayEffectSound(EffectSoundType::PropSlowDown);
}

void EnemyManager::RestoreEnemySpeed() {
    EnemyRestore.Invoke();
}

void EnemyManager::FullScreenBoomb() {
    engine::Vector3 ground;
    // With no ground under the screen centre the bomb does nothing at all: no damage, no effect,
    // no sound.
    if (!GroundAtScreenCentre(ground)) return;
    if (FullScreenBoomParticle)
        engine::Instantiate(FullScreenBoomParticle, ground, engine::Quaternion());
    std::vector<BossBaseClass*> struck;
    for (engine::Collider* c : engine::Physics::OverlapSphere(ground, kBombRadius, kEnemyMask)) {
        engine::GameObject* g = c->GetGameObject();
        if (auto* e = g->GetComponent<EnemyControll>()) {
            enemy = e;
            // The damage equals the enemy's present hit points, whatever its level.
            e->EnemyHit(e->enemy_hp);
        } else if (BossBaseClass* b = BombableBoss(g)) {
            // A boss with several colliders is struck once.
            if (std::find(struck.begin(), struck.end(), b) != struck.end()) continue;
            struck.push_back(b);
            if (auto* common = dynamic_cast<BossCommon*>(b)) boss = common;
            // A boss loses a fifth of its maximum, not of what is left, with the fraction cut off:
            // 5000 maximum hit points give 1000 damage.
            b->EnemyHit(static_cast<int64_t>(0.2f * static_cast<float>(b->enemy_max_hp)));
        }
    }
    EnemyOutsideCalls::PlayEffectSound(EffectSoundType::PropFullBoomb);
}
