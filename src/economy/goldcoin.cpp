/*
 * Carries a dropped coin from spawn to its end. SpawnCoin makes it and initAttri sets its value
 * and starts the hop along a curve; Update then spins it, counts down its life and draws it to the
 * captain. It ends either in GoldChckDes, which pays the gold, or in GoldNoChckDes, which shrinks
 * it away unpaid, and bDestroying keeps Update from acting on a coin that is already ending.
 * Register supplies the builders for the coin, its sparkles and the objects that hold their
 * templates.
 */
#include "economy/goldcoin.h"

#include <algorithm>
#include <cmath>

#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/battle_ui_services.h"
#include "data/player_data_manage.h"
#include "economy/particle_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "services/common_resources.h"

engine::Ref<ParticleManager> ParticleManager::instance;

using engine::Vector3;

void Goldcoin::SpawnCoin(const engine::PrefabRef& CoinPref, Vector3 pos, float inscale,
                         int64_t score, int Size, bool is_boss) {
    // Without a template there is no coin, and its score is not paid in any other way.
    if (!CoinPref) return;
    engine::GameObject* coin =
        engine::Instantiate(CoinPref, pos + Vector3{0, 1, 0}, engine::Quaternion::Identity());
    if (auto* c = coin->GetComponent<Goldcoin>()) c->initAttri(inscale, score, Size, is_boss);
}

void Goldcoin::initAttri(float inscale, int64_t score, int Size, bool is_boss) {
    engine::Transform* t = GetGameObject()->GetTransform();
    // Multiplies the template's own scale, so inscale 1 leaves the size alone.
    t->SetLocalScale(t->LocalScale() * inscale);
    goldValue = score;
    goldSize = Size;
    BeizerMove = StartCoroutine(MoveByBeizer(is_boss));
}

// LastTimes is in seconds, as Update takes the frame time off it.
void Goldcoin::OnEnable() {
    // Coins of a challenge stage wait longer for the squad.
    if (StageDataManage::_instance && StageDataManage::_instance->_stage_type == 3) LastTimes = 30;
}

Vector3 Goldcoin::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<Vector3> Goldcoin::GetBeizerList(Vector3 start, Vector3 control, Vector3 end,
                                             int segmentNum) {
    std::vector<Vector3> out;
    // Starts at k + 1, so the start point is left out and the last point is exactly the end: 30
    // segments run from t = 1/30 to 1.
    for (int k = 0; k < segmentNum; ++k)
        out.push_back(
            CalculateCubicBezierPoint(static_cast<float>(k + 1) / segmentNum, start, control, end));
    return out;
}

engine::Routine Goldcoin::MoveByBeizer(bool is_boss) {
    // With x and z at 0 an ordinary coin hops straight up and lands where it began. A boss's coin
    // is thrown sideways, with half the points and so about half the flight time: 15 waits of
    // 0.016 s, or 0.24 s, against 0.48 s.
    float x = 0, z = 0, height = 3;
    int points = 30;
    const int d = engine::Random::Range(0, 4);
    if (is_boss) {
        x = engine::Random::Range(0.1f, 6.0f);
        z = engine::Random::Range(0.1f, 6.0f);
        height = 4;
        points = 15;
    }
    // One draw sets both signs and so the quadrant: 0 is +x +z, 1 is -x +z, 2 is +x -z, and 3 is
    // -x -z.
    const float sx = (d == 0 || d == 2) ? 1.0f : -1.0f;
    const float sz = (d == 0 || d == 1) ? 1.0f : -1.0f;
    engine::Transform* t = GetGameObject()->GetTransform();
    const Vector3 p = t->LocalPosition();
    const Vector3 control{p.x + sx * x / 2, p.y + height, p.z + sz * z / 2};
    const Vector3 end{p.x + sx * x, p.y, p.z + sz * z};
    // The whole path is worked out before the first wait, from the position the coin had when the
    // hop began.
    for (const Vector3& q : GetBeizerList(p, control, end, points)) {
        t->SetLocalPosition(q);
        co_await engine::WaitForSeconds{0.016f};
    }
}

void Goldcoin::Update() {
    // Counts frames, not seconds, unlike the two timers below.
    --waitTime;
    // The shrinking takes 0.5 s, during which Update can still run; this keeps the coin from being
    // collected or starting a second shrink.
    if (bDestroying) return;
    if (LastTimes <= 0) {
        bDestroying = true;
        GoldNoChckDes();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    LastTimes -= dt;
    // While this delay lasts the coin spins and ages but cannot be drawn in, not even after a
    // stage has ended.
    LimitCollisionTime = std::max(0.0f, LimitCollisionTime - dt);
    engine::Transform* t = GetGameObject()->GetTransform();
    t->Rotate(Vector3{0, 1, 0}, 5);
    if (LimitCollisionTime > 0) return;
    auto* squad = SoldierMgr::_Instance.Get();
    if (!squad || !squad->_captain) return;
    const Vector3 captain = squad->_captain->GetGameObject()->GetTransform()->Position();
    auto* stage = StageDataManage::_instance.Get();
    // Once a stage of type 3 is over, coins come in from any distance and waitTime no longer holds
    // them back.
    const bool pulledAnyway = stage && stage->_stage_type == 3 && stage->is_stage_over;
    if (!pulledAnyway) {
        // Distances are compared squared: 225 means within 15 units, and the 9 below means within
        // 3.
        const float d2 = (t->Position() - captain).SqrMagnitude();
        if (!(d2 < 225 && waitTime <= 0)) return;
    }
    // The share of the remaining gap covered grows each pulled frame, 1% more than the last, so
    // the coin speeds up. It is not reset when the captain moves out of range, and the cap at 1
    // keeps the coin from overshooting.
    coinMoveLerp += 0.01f;
    t->SetPosition(Vector3::Lerp(t->Position(), captain, std::min(1.0f, coinMoveLerp)));
    if ((t->Position() - captain).SqrMagnitude() < 9) GoldChckDes();
}

void Goldcoin::GoldChckDes() {
    engine::Transform* t = GetGameObject()->GetTransform();
    engine::GameObject* sparkle = nullptr;
    if (auto* pm = ParticleManager::instance.Get()) {
        // A goldSize outside 0 to 2 gives no sparkle, but the gold is still paid.
        const engine::PrefabRef* tmpl = goldSize == 2   ? &pm->jinbishanshanBig
                                        : goldSize == 1 ? &pm->jinbishanshanIn
                                        : goldSize == 0 ? &pm->jinbishanshansmall
                                                        : nullptr;
        if (tmpl && *tmpl)
            sparkle = engine::Instantiate(*tmpl, t->Position() + Vector3{0, 1, 0},
                                          engine::Quaternion::Identity());
    }
    BattleUiServices::PlayEffectSound("GetCoinSmall");
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->ChangeGoldNumber(goldValue, true);
    auto* squad = SoldierMgr::_Instance.Get();
    if (squad && squad->_captain) {
        engine::Transform* ct = squad->_captain->GetGameObject()->GetTransform();
        // Stays at 0, 0 when there is no main camera; the coin amount is still passed on.
        engine::Vector2 screen{0, 0};
        if (auto* cam = engine::Camera::Main()) {
            const Vector3 sp = cam->WorldToScreenPoint(ct->Position());
            // Lifts the point in proportion to the captain's height scale: a scale of 1.5 adds
            // 135.
            screen = {sp.x, sp.y + ct->LocalScale().y * 90};
        }
        BattleUiServices::AddGameingCoin(goldValue, screen);
    }
    bDestroying = true;
    // The sparkle is an object of its own, not a child, so it can outlast the coin by its one
    // second.
    if (sparkle) engine::Destroy(sparkle, 1);
    engine::Destroy(GetGameObject());
}

void Goldcoin::GoldNoChckDes() {
    engine::GameObject* self = GetGameObject();
    // The coin may be destroyed by something else before the tween ends, so the callback checks a
    // Ref.
    engine::Ref<engine::GameObject> ref(self);
    engine::Tweens::Scale(self->GetTransform(), Vector3{0, 0, 0}, 0.5f).OnComplete([ref] {
        if (ref) engine::Destroy(ref.Get());
    });
}

void Goldcoin::Register() {
    engine::Resources::RegisterPrefab(kCoinPref1, [](engine::Transform* parent) {
        engine::GameObject* coin = engine::GameObject::Create("CoinPref1", parent);
        coin->AddComponent<Goldcoin>();
        return coin;
    });
    // Order matters: the ParticleManager builder below reads these by index. Being static, the
    // array is still there when that builder runs later.
    static const char* kSparkles[] = {"Prefabs/Goldcoin/jinbishanshansmall",
                                      "Prefabs/Goldcoin/jinbishanshanIn",
                                      "Prefabs/Goldcoin/jinbishanshanBig"};
    for (const char* path : kSparkles) {
        // Keeps the part after the last slash, such as "jinbishanshanIn". The builder captures it
        // by value because this local ends with each turn of the loop.
        std::string name = std::string(path).substr(std::string(path).find_last_of('/') + 1);
        engine::Resources::RegisterPrefab(path, [name](engine::Transform* parent) {
            return engine::GameObject::Create(name, parent);
        });
    }
    // The battle scene's holder of the coin template that enemies and bosses drop.
    engine::Resources::RegisterPrefab(CommonResources::kPrefab, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("CommonResources", parent);
        // The template is loaded when the holder is built, not at registration, so the coin's path
        // must be registered by then.
        go->AddComponent<CommonResources>()->CoinPref1 = engine::Resources::LoadPrefab(kCoinPref1);
        return go;
    });
    engine::Resources::RegisterPrefab(ParticleManager::kPrefab, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("ParticleManager", parent);
        auto* pm = go->AddComponent<ParticleManager>();
        pm->jinbishanshansmall = engine::Resources::LoadPrefab(kSparkles[0]);
        pm->jinbishanshanIn = engine::Resources::LoadPrefab(kSparkles[1]);
        pm->jinbishanshanBig = engine::Resources::LoadPrefab(kSparkles[2]);
        return go;
    });
}
