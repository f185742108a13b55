/*
 * Runs a boss whose detection loop picks between two skills, a plain move or attack, and patrol.
 * Launching a skill raises two flags: one that it is running, which holds the loop back and
 * selects the animation trigger, and one that it is cooling down, which Update clears. The skill's
 * own coroutine lands the hits, then lowers the running flag and starts the AI again. The running
 * flag must be up before the SKILL state is set, since SetBossState reads it.
 */
#include "enemies/boss116.h"

#include "enemies/battle_side.h"
#include "enemies/boss116_weapon.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

namespace {
void Show(const engine::Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// A running cooldown clock: once past its length it restarts and the cooldown is over.
void RunCooldown(bool& running, float& clock, float length) {
    if (!running) return;
    clock += engine::Time::DeltaTime();
    if (clock > length) {
        clock = 0;
        running = false;
    }
}
}  // namespace

void Boss116::Start() {
    BossInit();
    InitSlow();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
}

void Boss116::SetBossData(int _id, int _boss_level) {
    BossBaseClass::SetBossData(_id, _boss_level);
    _skill_1_range = 20;
    _skill_1_angle = 90;
    // Used as a number of hits, not as seconds: 3 gives three rounds in SKILL_1_HIT.
    _skill_1_duration = 3;
    _skill_1_cd = 15;
}

void Boss116::SetBossState(BossBaseState _state) {
    // A delayed call such as StartSkill1 can't pull a dead boss into another state.
    if (_boss_state == BossBaseState::DEATH) return;
    BossBaseClass::SetBossState(_state);
    if (_state != BossBaseState::SKILL) return;
    engine::Animator* a = _enemy_animator.Get();
    if (!a) return;
    if (_is_used_skill_1) a->SetTrigger("Skill01");
    if (_is_used_skill_2) a->SetTrigger("Skill02");
}

void Boss116::Update() {
    if (is_death) {
        Show(_skill_1_effect, false);
        Show(_skill_1_range_effect, false);
        return;
    }
    UpdateBossBase();
    UpdateSlow();
    // Each clock starts when its skill is launched, so the 15 s include the time the skill itself
    // takes.
    RunCooldown(_skill_1_used, _skill_1_time, _skill_1_cd);
    RunCooldown(_skill_2_used, _skill_2_time, _skill_2_cd);
}

engine::Routine Boss116::DetectionPlayer() {
    while (!is_death && !StageOver()) {
        if (_is_used_skill_1 || _is_used_skill_2) {
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        float d2 = 0;
        GameObject* target = FindNearestSoldier(_track_range * _track_range, &d2);
        if (!target) {
            StandardPatrol();
            co_await engine::WaitForSeconds{_attack_rate};
            continue;
        }
        _target_obj = target;
        // Distances are compared squared. With both skills ready, a soldier at 15 (225 <= 400)
        // draws the sweep, one at 35 (1225 >= 900) the shells, and one at 25 (625) neither, so the
        // boss moves or attacks.
        if (d2 <= _skill_1_range * _skill_1_range && !_skill_1_used) {
            if (!is_attack_player) {
                UsedSkill1();
                continue;  // the pass begins again and finds the sweep running
            }
        } else if (d2 >= _skill_2_range * _skill_2_range && !_skill_2_used) {
            if (!is_attack_player) {
                UsedSkill2();
                continue;
            }
        } else {
            StandardMoveOrAttack(target, d2);
        }
        co_await engine::WaitForSeconds{_attack_rate};
    }
}

void Boss116::HitPlayer() {
    if (is_death) return;
    Invoke("ShowAttackEffect", 0.7f);
    StandardHitPlayer();
}

void Boss116::ShowAttackEffect() {
    if (is_death) return;
    if (auto* p = _attack_effect.Get()) p->Play();
}

void Boss116::UsedSkill1() {
    SetStopAI();
    _is_used_skill_1 = true;
    _skill_1_used = true;
    if (GameObject* t = _target_obj.Get()) FaceTarget(t->GetTransform()->Position());
    Show(_skill_1_range_effect, true);
    Invoke("StartSkill1", 0.5f);
}

void Boss116::StartSkill1() {
    StartCoroutine("SKILL_1_HIT", SKILL_1_HIT());
    SetBossState(BossBaseState::SKILL);
}

engine::Routine Boss116::SKILL_1_HIT() {
    co_await engine::WaitForSeconds{1};
    for (int n = 0; static_cast<float>(n) < _skill_1_duration; ++n) {
        // After death the remaining rounds pass at once, without hits or waits.
        if (is_death) continue;
        ConeHit(_skill_1_range, _skill_1_angle,
                static_cast<int>(static_cast<float>(_attack) * 0.2f));
        co_await engine::WaitForSeconds{0.66f};
    }
    _is_used_skill_1 = false;
    SetStarAI();
}

void Boss116::Skill_01_Start() {
    Invoke("ShowEffect", 1);
}

void Boss116::ShowEffect() {
    if (!is_death) Show(_skill_1_effect, true);
}

void Boss116::Skill_01_End() {
    Show(_skill_1_effect, false);
    Show(_skill_1_range_effect, false);
}

void Boss116::UsedSkill2() {
    SetStopAI();
    _is_used_skill_2 = true;
    _skill_2_used = true;
    StartCoroutine("SKILL_2_HIT", SKILL_2_HIT());
}

engine::Routine Boss116::SKILL_2_HIT() {
    for (int k = 0; k < 3; ++k) {
        // The target is looked up anew for each shell; with none left the barrage ends early and
        // the AI starts again.
        GameObject* target = KeptTarget();
        if (!target) break;
        // The aim is fixed here: the mark, the turn and the shell thrown 1.5 s later share this
        // point, so a soldier who moves on isn't followed.
        const Vector3 aim = target->GetTransform()->Position();
        BossBoomWeapon::MarkAim(_skill_2_range_effect, aim, 2.5f);
        volleyMarked_ = true;
        volleyAim_ = aim;
        FaceTarget(aim);
        SetBossState(BossBaseState::SKILL);
        Show(_skill_2_xl_effect, true);
        co_await engine::WaitForSeconds{1.5f};
        Show(_skill_2_xl_effect, false);
        volleyMarked_ = false;
        Vector3 from = _skill_2_point ? _skill_2_point->GetTransform()->Position()
                                      : GetTransform()->Position();
        BossBoomWeapon::Lob(_skill_2_weapon, from, aim, static_cast<float>(_attack) * 0.33f,
                            _skill_2_boom_range);
        co_await engine::WaitForSeconds{1};
    }
    _is_used_skill_2 = false;
    SetStarAI();
}

// The sweep is reported as a full circle, though its hits cover a cone. On false both outputs are
// left untouched.
bool Boss116::Telegraph(Vector3& centre, float& radius) const {
    if (_is_used_skill_1) {
        centre = GetTransform()->Position();
        radius = _skill_1_range;
        return true;
    }
    if (!volleyMarked_) return false;
    centre = volleyAim_;
    radius = _skill_2_boom_range;
    return true;
}
