#include "enemies/boss124.h"

#include "battle/stage_data_manage.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/trail_damage_check_catch.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr int kCopyMonster = 9001;
constexpr float kShellSpeed = 8;

void CountEnemy() {
    if (StageDataManage* s = StageDataManage::_instance.Get()) s->_all_enemy_number += 1;
}
}  // namespace

void Boss124::UpdateSkills() {
    RunCooldown(_is_used_skill_1, _used_skill_1_time, _skill_1_cd);
    // The shell flies on until it lands, also when the cooldown ends while it is in the air:
    // a shell held by the cooldown would hang in the scene for good.
    if (_is_launch_Shell) FlyShell();
    RunCooldown(_is_used_skill_2, _used_skill_2_time, _skill_2_cd);
    // Development aid: a copy at the last shell target, the boss's own copy not spent.
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) Skill_3();
}

void Boss124::FlyShell() {
    const float dt = engine::Time::DeltaTime();
    _track_time -= dt;
    if (_track_time > 0)
        if (GameObject* soldier = _shell_target_obj.Get())
            _shell_target = soldier->GetTransform()->Position();
    GameObject* shell = _skill_1_move_obj.Get();
    if (!shell) {
        _is_launch_Shell = false;
        return;
    }
    Vector3 at = shell->GetTransform()->Position();
    Vector3 d = (_shell_target - at).Normalized();
    shell->GetTransform()->SetPosition(at + d * (dt * kShellSpeed));
    if (Vector3::Distance(shell->GetTransform()->Position(), _shell_target) < 0.5f) {
        _is_launch_Shell = false;
        ShellBoom();
    }
}

bool Boss124::SkillInProgress() const {
    return _used_skill_1 || _used_skill_2;
}

bool Boss124::TrySkills() {
    return TrySkill(_is_used_skill_1, !_is_used_skill_1, [this] { return Skill_1(); }) ||
           TrySkill(_is_used_skill_2, !_is_used_skill_2, [this] { return Skill_2(); });
}

bool Boss124::Skill_1() {
    // Every soldier-tagged collider in turn, so the last the query returns is the target;
    // its soldier's state is not consulted.
    std::vector<GameObject*> soldiers = SoldiersWithin(_skill_1_range, false);
    if (soldiers.empty()) return false;
    GameObject* target = soldiers.back();
    _used_skill_1 = true;
    FaceTarget(target->GetTransform()->Position());
    SetStopAI();
    _shell_start =
        _skill_1_point ? _skill_1_point->GetTransform()->Position() : GetTransform()->Position();
    _shell_target = target->GetTransform()->Position();
    _shell_target_obj = target;
    PlayState("Skill_1");
    return true;
}

void Boss124::StartSkill_1() {
    // A shell still in the air is not left behind when the next one flies.
    if (GameObject* old = _skill_1_move_obj.Get()) engine::Destroy(old);
    _is_launch_Shell = true;
    _track_time = 2;
    PlayEffect(_skill_1_point.Get());
    _skill_1_move_obj.Reset();
    if (_skill_1_effect) {
        GameObject* shell =
            engine::Instantiate(_skill_1_effect, _shell_start, engine::Quaternion());
        shell->SetActive(true);
        _skill_1_move_obj = shell;
    }
}

void Boss124::Skill_1_End() {
    _used_skill_1 = false;
    ResumeAtFullSpeed();
}

void Boss124::ShellBoom() {
    if (GameObject* shell = _skill_1_move_obj.Get()) engine::Destroy(shell);
    _skill_1_move_obj.Reset();
    if (_skill_1_weapon) {
        GameObject* zone =
            engine::Instantiate(_skill_1_weapon, _shell_target, engine::Quaternion());
        if (auto* z = zone->GetComponent<TrailDamageCheckCatch>())
            z->Init(5, static_cast<int64_t>(static_cast<float>(_attack) * 0.8f), 5, 0);
    }
    if (_is_used_skill_3) return;
    if (engine::Random::Value() < _skill_3_probability) {
        _is_used_skill_3 = true;
        Skill_3();
    }
}

bool Boss124::Skill_3() {
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    if (!spawner) return false;
    GameObject* copy = spawner->CreatBossZombiesByPoint(124, _shell_target, kCopyMonster);
    if (!copy) return false;
    if (auto* b = copy->GetComponent<Boss124>()) b->_is_used_skill_3 = true;
    copy->GetTransform()->SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    CountEnemy();
    // The copy fights beside the boss that made it: that boss is cleared only when both died.
    if (!is_death) spawner->AddSurplusBoss(GetGameObject(), copy);
    return true;
}

bool Boss124::Skill_2() {
    _used_skill_2 = true;
    SetStopAI();
    PlayState("Skill_2");
    Invoke("Skill_2_End", 2);
    PlayEffect(_skill_2_effect.Get());
    return true;
}

void Boss124::Skill_2_End() {
    EndSkill(_used_skill_2);
}

void Boss124::StartHelp() {
    StartCoroutine("HelpMe", HelpMe());
}

int Boss124::SummonPoint(int n) {
    return engine::Random::Range(0, n - 1);
}

engine::Routine Boss124::HelpMe() {
    for (int pass = 0; pass < 30; ++pass) {
        if (is_death) co_return;
        EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
        const int n = spawner ? static_cast<int>(spawner->SpwanPosList.size()) : 0;
        const int k = SummonPoint(n);
        if (k < n) {
            if (GameObject* zombie =
                    spawner->SummonZombies(spawner->SpwanPosList[static_cast<size_t>(k)])) {
                if (_skill_3_effect) {
                    GameObject* mark = engine::Instantiate(
                        _skill_3_effect, zombie->GetTransform()->Position() + Vector3(0, 2, 0),
                        engine::Quaternion(), zombie->GetTransform());
                    if (auto* e = zombie->GetComponent<EnemyControll>())
                        e->all_buff[MonsterBuffObjectType::Surplus] = mark;
                }
                // Only a zombie made joins the stage's total: one the spawner could not build
                // would stay among the enemies left for the rest of the stage.
                CountEnemy();
            }
        }
        co_await engine::WaitForSeconds{0.1f};
    }
}

void Boss124::OnDestroy() {
    // The boss goes 6 s after its death; its shell does not stay hanging in the scene.
    if (GameObject* shell = _skill_1_move_obj.Get()) engine::Destroy(shell);
    AnimatedSkillBoss::OnDestroy();
}
