#include "enemies/boss6.h"

#include "data/read_monster_data.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"

void Boss6::Start() {
    BossInit();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    InitSlow();
}

void Boss6::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    _skill_cd = 10;
    _skill_time = 5;
    UpEnemySpeed();
}

void Boss6::SetBossState(BossBaseState _state) {
    if (_boss_state == BossBaseState::DEATH) return;
    BossBaseClass::SetBossState(_state);
    if (_state == BossBaseState::SKILL)
        if (engine::Animator* a = _enemy_animator.Get()) a->SetTrigger("Skill");
}

void Boss6::UpEnemySpeed() {
    _is_used = true;
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    _min_speed = 2 * m.Speed;
    _max_speed = 2 * m.Run_Speed;
    if (_skill_effect) _skill_effect->SetActive(true);
}

void Boss6::RecoverEnemySpeed() {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    _min_speed = m.Speed;
    _max_speed = m.Run_Speed;
    if (_skill_effect) _skill_effect->SetActive(false);
}

void Boss6::Update() {
    UpdateBossBase();
    UpdateSlow();
    if (!_is_used) return;
    _used_time += engine::Time::DeltaTime();
    if (_used_time >= _skill_time) RecoverEnemySpeed();
    if (_used_time >= _skill_cd) {
        _is_used = false;
        _used_time = 0;
        UpEnemySpeed();
    }
}

engine::Routine Boss6::DetectionPlayer() {
    return StandardDetection(false);
}
