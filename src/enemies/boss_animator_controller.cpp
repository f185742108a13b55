/*
 * Carries out a boss's blows, movement and sounds when its clip events arrive. Movement takes two
 * steps: the boss's code first prepares an arc with SetTargetAndMove, or a target object and speed
 * for a rush, and then an event raises the matching flag. Update moves the boss for as long as a
 * flag is up. Looping sounds are remembered in sustained_ until they are stopped or the object is
 * destroyed.
 */
#include "enemies/boss_animator_controller.h"

#include <algorithm>

#include "battle/player_controll.h"
#include "enemies/battle_side.h"
#include "enemies/boss_base_class.h"
#include "enemies/enemy_outside_calls.h"
#include "enemies/lobbed_path.h"
#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

using engine::Vector3;

BossBaseClass* BossAnimatorController::Boss() const {
    return GetComponent<BossBaseClass>();
}

void BossAnimatorController::SetTargetAndMove(Vector3 targetPosition, int _move_number,
                                              float _hight) {
    Game_Trans.clear();
    TargetPosition = targetPosition;
    _move_hight = _hight;
    point_timer_number = _move_number;
    // The arc begins where the boss stands now, so it must be prepared before the movement sets
    // off.
    RadianVector = LobbedPath::ControlPoints(GetTransform()->Position(), targetPosition, Game_Trans,
                                             _move_hight);
    ThirdOrder();
}

void BossAnimatorController::ThirdOrder() {
    Points = LobbedPath::ThirdOrder(Game_Trans, point_timer_number);
}

bool BossAnimatorController::RushGoesOn() const {
    // The rush heads for an object: it ends with its target (gone, or a soldier who died),
    // with its boss and with the stage, instead of running on until a clip event that the
    // death animation may have cut off.
    engine::GameObject* target = _move_target_obj.Get();
    if (!target || BattleSide::IsDeadSoldier(target) || BattleSide::StageOver()) return false;
    BossBaseClass* boss = Boss();
    return !(boss && boss->is_death);
}

void BossAnimatorController::Update() {
    const float dt = engine::Time::DeltaTime();
    if (_is_Bessel_Move) {
        Timer += dt;
        if (Timer > Time1) {
            // The timer drops to 0 instead of keeping the remainder, so a frame makes at most one
            // step: a 0.05 s frame still advances one point.
            Timer = 0;
            ++point_index;
            // With 30 points, index 28 puts the boss on Points[29], the last one, and index 29
            // ends the arc. The cast comes before the subtraction, so an empty list gives -1 and
            // ends it at once instead of wrapping to a huge size.
            if (point_index >= static_cast<int>(Points.size()) - 1) {
                _is_Bessel_Move = false;
                return;
            }
            GetTransform()->SetPosition(Points[static_cast<size_t>(point_index) + 1]);
        }
    }
    if (!_is_forward_move) return;
    if (!RushGoesOn()) {
        _is_forward_move = false;
        return;
    }
    Vector3 me = GetTransform()->Position();
    // RushGoesOn has just ruled out a missing target. The direction is taken anew each frame,
    // which makes the rush follow a moving soldier.
    Vector3 d = (_move_target_obj->GetTransform()->Position() - me).Normalized();
    Vector3 s = d * (dt * _move_speed);
    // Only x and z change, so the boss keeps its height even when the target stands higher or
    // lower.
    GetTransform()->SetPosition(Vector3(me.x + s.x, me.y, me.z + s.z));
}

// The sphere is centred where the boss stands when the event arrives, so a blow after a leap
// strikes around the landing place.
void BossAnimatorController::SphereHit() {
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(GetTransform()->Position(), _boss_range)) {
        engine::GameObject* g = c->GetGameObject();
        if (!BattleSide::IsSoldierTag(g)) continue;
        if (auto* pc = g->GetComponent<PlayerControll>())
            pc->PlayerHit(static_cast<int>(_boss_attack));
    }
}

void BossAnimatorController::StartMove() {
    _is_Bessel_Move = true;
}

void BossAnimatorController::EndMove() {
    _is_Bessel_Move = false;
    // Update leaves the index at the end of a finished arc; this rewinds it for the next one.
    point_index = 0;
}

void BossAnimatorController::StartForwardMove() {
    _is_forward_move = true;
}

void BossAnimatorController::EndForwardMove() {
    _is_forward_move = false;
}

void BossAnimatorController::DisableAgent() {
    if (BossBaseClass* boss = Boss()) boss->SetStopAI();
}

void BossAnimatorController::EnableAgent() {
    if (BossBaseClass* boss = Boss()) boss->SetStarAI();
}

void BossAnimatorController::AnimationResponseState(int state) {
    // Only -1 sends the boss back to idle; other values are ignored.
    if (state != -1) return;
    if (BossBaseClass* boss = Boss())
        if (engine::Animator* a = boss->_enemy_animator.Get()) a->Play("Idle");
}

namespace {
// An unknown name is logged and gives an empty result, on which the callers do nothing.
std::optional<EffectSoundType> Sound(const std::string& est) {
    auto type = EffectSoundTypeFromName(est);
    if (!type) engine::Debug::LogError(est + ":音效不存在");
    return type;
}
}  // namespace

void BossAnimatorController::PlayAudio(const std::string& est) {
    if (auto type = Sound(est)) EnemyOutsideCalls::PlayEffectSound(*type);
}

void BossAnimatorController::PlaySustainAudio(const std::string& est) {
    auto type = Sound(est);
    if (!type) return;
    EnemyOutsideCalls::PlayLoopEffectSound(*type);
    // Each start adds an entry, so a sound started twice is listed twice.
    sustained_.push_back(*type);
}

void BossAnimatorController::StopSustainAudio(const std::string& est) {
    auto type = Sound(est);
    if (!type) return;
    EnemyOutsideCalls::StopLoopSound(*type);
    // Removes one matching entry; a sound that was not listed is still told to stop.
    if (auto it = std::find(sustained_.begin(), sustained_.end(), *type); it != sustained_.end())
        sustained_.erase(it);
}

void BossAnimatorController::OnDestroy() {
    for (EffectSoundType type : sustained_) EnemyOutsideCalls::StopLoopSound(type);
    sustained_.clear();
}
