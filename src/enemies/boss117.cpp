/*
 * Drives one half of a pair of bosses. Start spawns the other half and links the two both ways;
 * from then on Update calls WatchBrother, while StartBuff and EndBuff lead to UpBossSpeed and
 * ResumeBossSpeed. A death here is reported to the stage only if the brother is already dead.
 */
#include "enemies/boss117.h"

#include "battle/stage_data_manage.h"
#include "data/read_monster_data.h"
#include "enemies/battle_side.h"
#include "enemies/boss118.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"

namespace {
constexpr int kBrotherKey = 118;
constexpr int kBrotherId = 9108;
}  // namespace

void Boss117::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    engine::GameObject* made =
        spawner ? spawner->CreatBossZombies(kBrotherKey, kBrotherId) : nullptr;
    if (Boss118* brother = made ? made->GetComponent<Boss118>() : nullptr) {
        _boss_brother = brother;
        brother->_boss_brother = this;
        Pair(*this, *brother);
    }
}

void Boss117::SetBrother(Boss118* _boss) {
    _boss_brother = _boss;
    if (_boss) Pair(*this, *_boss);
}

void Boss117::Update() {
    if (is_death) return;
    UpdateBossBase();
    UpdateSlow();
    WatchBrother();
}

void Boss117::UpBossSpeed() {
    // Speeds come from the record, not from the current values, so a second rage doesn't compound:
    // a record speed of 3 gives 6 each time, and ResumeBossSpeed goes back to 3.
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    _buff_time = 10;
    is_used_skill = true;
    _min_speed = m.Speed * 2;
    _max_speed = m.Run_Speed * 2;
    if (_buff_effect) _buff_effect->SetActive(true);
    if (engine::Animator* a = _enemy_animator.Get()) a->SetBool("skill", true);
    // Makes HoldsDecision true for the 1 s the boss stands still, until SetSkillAction lowers it.
    is_skill = true;
    Invoke("SetSkillAction", 1);
    SetStopAI();
}

void Boss117::SetSkillAction() {
    SetStarAI();
    is_skill = false;
}

void Boss117::ResumeBossSpeed() {
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    _min_speed = m.Speed;
    _max_speed = m.Run_Speed;
    if (_buff_effect) _buff_effect->SetActive(false);
    if (engine::Animator* a = _enemy_animator.Get()) a->SetBool("skill", false);
}

engine::Routine Boss117::DetectionPlayer() {
    return StandardDetection(true);
}

void Boss117::HitPlayer() {
    if (is_death) return;
    Invoke("ShowAttackEffect", 0.5f);
    StandardHitPlayer();
}

void Boss117::ShowAttackEffect() {
    if (is_death) return;
    if (auto* p = _attack_effect.Get()) p->Play();
}

// Boss118 counts its own kill at once and adds this boss's if it dies second, so nothing is
// reported here when this boss dies first. Either order gives the stage two kills.
void Boss117::EnemyDeath() {
    if (is_death) return;
    DieAsBrother(_buff_effect.Get());
    // The pair is one boss to the stage: the second death clears the boss stage.
    if (BrotherDead()) {
        EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
        if (BattleSide::StageType() == 2 && spawner) spawner->ClearBossID();
        if (StageDataManage* stage = StageDataManage::_instance.Get()) stage->Kill_BOSS(_enemy_id);
    }
    if (EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get())
        spawner->InitOneEnemy(GetGameObject());
}
