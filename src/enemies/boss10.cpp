/*
 * Runs a boss that patrols, chases and attacks, and summons a wave of enemies when a soldier comes
 * near enough. DetectionPlayer starts SummonZombies as a second coroutine, so the boss keeps
 * fighting while the wave arrives. They share _is_used, which blocks a new wave until Update has
 * counted out the cooldown, and _all_call, which collects the summoned enemies so that Update can
 * kill them once the boss is dead.
 */
#include "enemies/boss10.h"

#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

void Boss10::Awake() {
    _all_call.clear();
}

void Boss10::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

void Boss10::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    // Set after the base call; these values replace the field defaults of 10.
    _skill_used_range = 30;
    _skill_cd = 15;
}

void Boss10::SetBossState(BossBaseState _state) {
    SetBossStateTriggeringSkill(_state);
}

void Boss10::Update() {
    UpdateBossBase();
    UpdateSlow();
    // The cooldown counts from the start of the wave, not its end: 30 steps of 0.1 s take about 3
    // of the 15 seconds.
    if (_is_used) {
        _used_time += engine::Time::DeltaTime();
        if (_used_time >= _skill_cd) {
            _is_used = false;
            _used_time = 0;
        }
    }
    if (is_death && !_all_call.empty()) {
        for (const auto& f : _all_call)
            if (auto* e = f.Get())
                if (auto* ec = e->GetComponent<EnemyControll>()) ec->EnemyDeath();
    }
}

engine::Routine Boss10::SummonZombies() {
    // A step that finds no spawner, no spawn point or gets no enemy still counts, so a wave can
    // bring fewer than 30.
    for (int step = 0; step < 30; ++step) {
        if (is_death) {
            if (_skill_effect) _skill_effect->SetActive(false);
            co_return;
        }
        EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
        if (spawner && !spawner->SpwanPosList.empty()) {
            const auto& list = spawner->SpwanPosList;
            engine::Vector3 at =
                list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
            if (engine::GameObject* e = spawner->SummonZombies(at)) {
                if (_skill_effect_mark) {
                    engine::GameObject* mark =
                        engine::Instantiate(_skill_effect_mark, e->GetTransform()->Position(),
                                            engine::Quaternion(), e->GetTransform());
                    mark->GetTransform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
                }
                // Recorded even when no mark template is set, since the boss's death must reach
                // every summoned enemy.
                _all_call.emplace_back(e);
            }
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    if (_skill_effect) _skill_effect->SetActive(false);
}

engine::Routine Boss10::DetectionPlayer() {
    while (!is_death && !StageOver()) {
        float d2 = 0;
        engine::GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (!target) {
            StandardPatrol();
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        // The distance is squared, so range 30 compares with 900: a soldier 20 away gives 400 and
        // triggers the wave. Setting _is_used first lets the immediate next pass fall through to
        // moving or attacking instead of summoning again.
        if (d2 <= _skill_used_range * _skill_used_range && !_is_used) {
            _is_used = true;
            StartCoroutine("SummonZombies", SummonZombies());
            if (_skill_effect) _skill_effect->SetActive(true);
            continue;
        }
        StandardMoveOrAttack(target, d2);
        co_await engine::WaitForSeconds{_attack_rate};
    }
}
