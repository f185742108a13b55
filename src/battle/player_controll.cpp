/*
 * Runs one squad member in battle through two linked objects: the soldier object that moves, and a
 * visible model that copies its position and scale. Start makes the model and either begins a
 * parachute landing or starts the search coroutine. The search sets is_atk_traget and the look
 * target; Update reads them to turn the model and pick the animation. Stat changes go through
 * UpdateBuff, which starts again from the table rows and sends the result to SoldierBase. Both a
 * lethal hit and a merge end in PlayerDie, which reports the loss to SoldierMgr.
 */
#include "battle/player_controll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/enemies_calls.h"
#include "battle/lobby_calls.h"
#include "battle/main_camera.h"
#include "battle/neighbour_calls.h"
#include "battle/role_blood.h"
#include "battle/soldier.h"
#include "battle/soldier_base.h"
#include "battle/soldier_mgr.h"
#include "battle/soldier_move.h"
#include "battle/stage_data_manage.h"
#include "data/read_weapon_data.h"
#include "data/role_type.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"

using DataStruct::BuffType;
using DataStruct::RoleType;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Without a stage manager the stage counts as still running.
bool StageOver() {
    return StageDataManage::_instance && StageDataManage::_instance->is_stage_over;
}

// An empty reference is skipped, so callers can pass optional effects without a check.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* g = obj.Get()) g->SetActive(on);
}

void ShowAndPlay(const engine::Ref<engine::GameObject>& obj) {
    if (engine::GameObject* g = obj.Get()) {
        g->SetActive(true);
        if (auto* ps = g->GetComponent<engine::ParticleSystem>()) ps->Play();
    }
}

// Brings the heading into one turn from 0 to 360 degrees. fmod keeps the sign, so negative results
// are shifted: -90 becomes 270, and 450 becomes 90.
float Yaw(const Quaternion& q) {
    float y = q.EulerAngles().y;
    y = std::fmod(y, 360.0f);
    return y < 0 ? y + 360.0f : y;
}

// Casting NaN or an out-of-range float to an integer is undefined in C++, so those cases are
// settled first: NaN gives 0 and large values stick to the limits. Others are cut towards zero,
// 12.9 to 12.
int64_t TruncLong(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2233720e18f) return INT64_MAX;
    if (v <= -9.2233720e18f) return INT64_MIN;
    return static_cast<int64_t>(v);
}

}  // namespace

// ---- Set-up -----------------------------------------------------------------------------------

void PlayerControll::Awake() {
    _buff_list.clear();
    theSameTypeRole.clear();
    _star_obj.Reset();
}

void PlayerControll::Start() {
    if (joystick) joystick->SetTurnMoveSpeed(MoveRtateSpeed);
    _player_soldier = engine::Ref<Soldier>(GetComponent<Soldier>());
    _move_target = engine::Ref<SoldierMove>(GetComponent<SoldierMove>());
    engine::GameObject* captain = BattleToEnemies::PlayerCaptain();
    if (!captain && SoldierMgr::_Instance && SoldierMgr::_Instance->_captain)
        captain = SoldierMgr::_Instance->_captain->GetGameObject();
    if (captain) _look_target = engine::Ref<engine::Transform>(captain->GetTransform());

    // A soldier that dies or merges away leaves the announcement with its object.
    if (SoldierMgr::_Instance)
        SoldierMgr::_Instance->StartStrengthenDel.Subscribe([this] { StartStrengthen(); }, this);

    // The model becomes a sibling of this object, not a child. Update therefore has to copy
    // position and scale across, and destroying the shared parent removes both.
    if (_player_obj)
        _player = engine::Ref<engine::GameObject>(
            engine::Instantiate(_player_obj, GetTransform()->Position(), Quaternion::Identity(),
                                GetTransform()->Parent()));

    // A landing member starts with its model 10 units above the target, and with movement and
    // collider off. DestoryParachute turns both on again and starts the enemy search that the
    // other branch starts here.
    if (IsLanding) {
        if (engine::GameObject* model = _player.Get()) {
            model->GetTransform()->SetPosition(LandingTargetPos + Vector3{0, 10, 0});
            _soldier_base = engine::Ref<SoldierBase>(model->GetComponent<SoldierBase>());
        }
        // Keeps Update from pulling the model onto the soldier object until the parachute is gone.
        IsLandingOver = false;
        if (_soldier_base) Show(_soldier_base->ParachuteObj, true);
        if (_move_target) _move_target->SetEnabled(false);
        if (auto* col = GetComponent<engine::Collider>()) col->SetEnabled(false);
        if (_soldier_base) _soldier_base->SetSoldierAnimator(SoldierState::LANDING);
        // The boost may have been announced before this member subscribed, so a late arrival
        // applies it here.
        if (SoldierMgr::_Instance && SoldierMgr::_Instance->is_start_strengthen) StartStrengthen();
    } else {
        if (_player) _soldier_base = engine::Ref<SoldierBase>(_player->GetComponent<SoldierBase>());
        StartCoroutine("DetectionEnemy", DetectionEnemy());
        if (_soldier_base) _soldier_base->SetSoldierAnimator(SoldierState::IDLE);
    }

    // Buffed stats apply from the start: the recomputation sends the role its buffed record.
    if (_soldier_base) {
        // Goes back to the bare table value before recomputing, so a boost applied a few lines
        // earlier is not counted twice. With HP 100 and a health boost of 1.2, UpdateBuff moves
        // both numbers to 120, and the next line makes the member start full.
        _hp = Max_HP = _role_data.HP;
        UpdateBuff();
        _hp = Max_HP;
    }
    if (_player)
        if (auto* blood = _player->GetComponent<RoleBlood>()) blood->InitBlood(Max_HP, false);
    if (_player_soldier && _player_soldier->_isCaptain) ShowMoveTip();
    if (_role_type == RoleType::RIFLEMAN) {
        GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        if (_player) _player->GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        if (_no_attack_effect) _no_attack_effect->GetTransform()->SetLocalScale({2, 2, 2});
    }
}

void PlayerControll::OnDestroy() {}

// ---- Per frame ----------------------------------------------------------------------------

void PlayerControll::Update() {
    const float dt = engine::Time::DeltaTime();
    MainCamera::FaceScreen(_star_obj.Get());

    // While the model is falling, nothing else runs: no timers, no turning, no buff effects.
    if (IsLanding) {
        LandingStep();
        return;
    }
    if (!is_join_team) JoiningStep();
    // A merge can mark this member for destruction, so a false answer ends the frame before the
    // code below touches its state.
    if (IsUpdateDistance && is_join_team)
        if (!MergingStep()) return;
    if (!_soldier_base || _soldier_base->_soldier_state == SoldierState::DEATH) return;

    // This countdown belongs to DownRoleSpeed; DownSpeed ends through a delayed call instead.
    if (_is_down_speed) {
        _down_speed_time -= dt;
        if (_down_speed_time <= 0) {
            _is_down_speed = false;
            RecoverySpeed();
        }
    }
    // After the last target is lost the aiming pose is held until this time runs out. SearchTarget
    // refills it to 2 seconds when a new fight begins.
    if (stop_shooting) {
        _stop_time -= dt;
        if (_stop_time <= 0) stop_shooting = false;
    }

    engine::GameObject* model = _player.Get();
    const bool captain = _player_soldier && _player_soldier->_isCaptain;
    if (model && IsLandingOver) {
        engine::Transform* mt = model->GetTransform();
        engine::Transform* self = GetTransform();
        // A merge enlarges the soldier object, and this copy carries the growth over to the model.
        mt->SetLocalScale(self->LocalScale());
        engine::Transform* look = _look_target.Get();
        if (is_atk_traget && look) {
            mt->SetPosition(self->Position());
            // LookAt is used here to measure the wanted heading; the rotation it sets is replaced
            // by the blended one below.
            mt->LookAt(look->Position());
            _target_angle = Yaw(mt->Rotation());
            // Takes the short way round. From 350 to 10 the difference is 340, so 350 becomes -10
            // and the blend passes through 20 degrees instead of 340.
            if (std::fabs(_role_angle - _target_angle) > 180) {
                if (_role_angle > 180) _role_angle -= 360;
                if (_target_angle > 180) _target_angle -= 360;
            }
            // The turn progress grows by 5 per second, so a full turn would take 0.2 seconds. From
            // 0.9 on it jumps to 1, and in later frames the model follows the target's heading
            // directly.
            _angle_pro = std::min(_angle_pro + 5 * dt, 1.0f);
            mt->SetRotation(
                Quaternion::Euler(0, _role_angle + (_target_angle - _role_angle) * _angle_pro, 0));
            if (static_cast<double>(_angle_pro) >= 0.9) {
                _angle_pro = 1;
                Quaternion q = mt->Rotation();
                mt->SetRotation(Quaternion{0, q.y, 0, q.w}.Normalized());
            }
            // A standing captain's soldier object takes over the model's heading. While moving,
            // the object keeps its own rotation and the model alone faces the enemy.
            if (captain && (_soldier_base->_soldier_state == SoldierState::IDLE ||
                            _soldier_base->_soldier_state == SoldierState::IDLEATTACK))
                self->SetRotation(mt->Rotation());
        } else if (is_atk_traget) {
            // The target went between two searches: keep facing as now, stay on the soldier.
            mt->SetPosition(self->Position());
        } else {
            mt->SetPositionAndRotation(self->Position(), self->Rotation());
        }

        bool moving;
        if (captain) {
            if (_soldier_base->_move_tip)
                _soldier_base->_move_tip->GetTransform()->SetRotation(self->Rotation());
            float v = joystick ? joystick->GetAxis("Vertical") : 0;
            float h = joystick ? joystick->GetAxis("Horizontal") : 0;
            moving = v != 0 || h != 0;
        } else {
            // A member without a move target uses its own position as the goal. The model has just
            // been placed there, so the distance is 0 and it counts as standing.
            Vector3 goal = _move_target && _move_target->Target()
                               ? _move_target->Target()->Position()
                               : self->Position();
            moving = (mt->Position() - goal).SqrMagnitude() >= 1 && is_join_team;
        }
        // The attack poses cover both having a target and the short hold after losing one.
        const bool aiming = is_atk_traget || stop_shooting;
        SoldierState want = moving ? (aiming ? SoldierState::MOVEATTACK : SoldierState::MOVE)
                                   : (aiming ? SoldierState::IDLEATTACK : SoldierState::IDLE);
        _soldier_base->SetSoldierAnimator(want);

        // Speed: the crate's raise, held down while a slow-down lasts.
        float s = BattleToEnemies::GetRoleSpeed(*this, 9.5f) * slow_factor_;
        if (captain && joystick) joystick->SetTurnMoveSpeed(s);
        if (_move_target) _move_target->SetMaxSpeed(s);
    }

    BuffEffectsStep();
}

// ---- Targeting ------------------------------------------------------------------------------

engine::Routine PlayerControll::DetectionEnemy() {
    while (true) {
        if ((_soldier_base && _soldier_base->_soldier_state == SoldierState::DEATH) || StageOver())
            co_return;
        const bool skip = _is_no_attack;
        co_await engine::WaitForSeconds{0.5f};
        if (skip) continue;
        SearchTarget();
    }
}

void PlayerControll::SearchTarget() {
    const Vector3 here = GetTransform()->Position();
    std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(here, _atk_range);
    Targets.clear();
    // Squared distances are compared, which needs no roots. The sphere also finds colliders that
    // just reach into it, but a target's own position must be nearer than the range: with range
    // 10, an enemy at 10.5 gives 110.25 against 100 and is passed over.
    float best = _atk_range * _atk_range;
    engine::GameObject* chosen = nullptr;
    for (engine::Collider* c : found) {
        // This list takes whatever the sphere touched; the tag and death checks below apply to the
        // choice of target.
        Targets.emplace_back(c);
        engine::GameObject* g = c->GetGameObject();
        if (!g->CompareTag("Enemy")) continue;
        if (BattleToEnemies::IsDeadEnemy(g)) continue;
        float d = (g->GetTransform()->Position() - here).SqrMagnitude();
        if (d < best) {
            best = d;
            chosen = g;
        }
    }
    if (!_soldier_base) return;
    if (chosen) {
        // Shooting is started on the change from no target to a target. Switching straight from
        // one enemy to another leaves it running and replaces the launch target.
        if (!is_atk_traget) {
            stop_shooting = false;
            _stop_time = 2;
            Invoke("StartShooting", 0.5f);
        }
        is_atk_traget = true;
        _look_target = engine::Ref<engine::Transform>(chosen->GetTransform());
        // The turn restarts only for a different target. Resetting it at each search would begin
        // the blend again every half second.
        if (_soldier_base->_Launch_target.Get() != chosen) {
            _angle_pro = 0;
            _role_angle = _player ? Yaw(_player->GetTransform()->Rotation()) : 0;
        }
        _soldier_base->_Launch_target = engine::Ref<engine::GameObject>(chosen);
    } else {
        if (is_atk_traget) {
            // Cancelling matters because the start is delayed by 0.5 seconds and the target can
            // vanish within that time.
            stop_shooting = true;
            // A start still pending would fire at nothing and then run beside the next one.
            CancelInvoke("StartShooting");
            _soldier_base->StopShooting();
        }
        is_atk_traget = false;
        if (SoldierMgr::_Instance && SoldierMgr::_Instance->_captain)
            _look_target =
                engine::Ref<engine::Transform>(SoldierMgr::_Instance->_captain->GetTransform());
        _soldier_base->_Launch_target.Reset();
    }
}

// Reached through a delayed call by name, so the member may have died since it was requested. The
// names this class passes to Invoke also appear in its ENGINE_METHODS list; rename them together.
void PlayerControll::StartShooting() {
    if (_soldier_base && _soldier_base->_soldier_state != SoldierState::DEATH)
        _soldier_base->StartShooting();
}

void PlayerControll::StopShooting() {
    if (_soldier_base) _soldier_base->StopShooting();
}

void PlayerControll::PlaySoldierAnimator(SoldierState state) {
    if (_soldier_base) _soldier_base->SetSoldierAnimator(state);
}

void PlayerControll::PlaySoldierParachuteAnimation(const std::string& name) {
    if (_soldier_base) _soldier_base->SetSoldierParachuteAnimation(name);
}

float PlayerControll::GetPlayerAngle() const {
    return _player ? Yaw(_player->GetTransform()->Rotation()) : 0;
}

void PlayerControll::ShowMoveTip() {
    if (!_soldier_base || !_soldier_base->_move_tip) return;
    _soldier_base->_move_tip->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    _soldier_base->_move_tip->SetActive(true);
}

void PlayerControll::HideMoveTip() {
    if (_soldier_base) Show(_soldier_base->_move_tip, false);
}

// ---- Hits and death -------------------------------------------------------------------------

void PlayerControll::PlayerHit(int _number) {
    if (StageOver() || !_soldier_base || _soldier_base->_soldier_state == SoldierState::DEATH)
        return;
    // The reduced damage is cut to a whole number, and the bar and _hp lose the same amount. A
    // result of 7.9 costs 7, and 0.6 costs nothing.
    const int d = static_cast<int>(BattleToEnemies::DownDefens(*this, static_cast<float>(_number)));
    if (_player)
        if (auto* blood = _player->GetComponent<RoleBlood>())
            blood->ReduceBlood(static_cast<float>(d));
    _hp -= static_cast<float>(d);
    if (_hp <= 0) {
        // The death state is set first: it makes further hits return at the top and stops Update's
        // normal work. The shared parent, with soldier and model, stays for another 5 seconds.
        _soldier_base->SetSoldierAnimator(SoldierState::DEATH);
        StopCoroutine("DetectionEnemy");
        CancelInvoke("StartShooting");
        _soldier_base->StopShooting();
        HideMoveTip();
        PlayerDie();
        if (engine::Transform* holder = GetTransform()->Parent())
            engine::Destroy(holder->GetGameObject(), 5.0f);
    }
}

// Reports the loss and removes effects, but neither sets the death state nor destroys the object.
// Both callers, PlayerHit and MergingStep, do those two things themselves.
void PlayerControll::PlayerDie() {
    if (SoldierMgr* mgr = SoldierMgr::_Instance.Get()) {
        if (_player_soldier && _player_soldier->_isCaptain) {
            GetGameObject()->SetTag("Untagged");
            mgr->DieCaptain();
        } else {
            mgr->DiePlayer(GetGameObject());
        }
    }
    PlayRoleMusic(_role_type, 2, GetComponent<engine::AudioSource>());
    if (_soldier_base) {
        Show(_soldier_base->_buff_effect_Attack, false);
        Show(_soldier_base->_buff_effect_Attack_ADD, false);
        Show(_soldier_base->_buff_effect_HP, false);
        Show(_soldier_base->_buff_effect_HP_ADD, false);
        Show(_soldier_base->_help_effect, false);
    }
    if (_player) BattleToEnemies::DestroyTip(_player.Get());
    // The entry is erased together with its effect, so the map does not keep a reference to a
    // destroyed object.
    auto it = all_buff.find(PlayerBuffObjectType::strengthen);
    if (it != all_buff.end()) {
        engine::Destroy(it->second);
        all_buff.erase(it);
    }
}

// ---- Slow-downs -----------------------------------------------------------------------------

void PlayerControll::ApplySpeed(float speed) {
    if (_player_soldier && _player_soldier->_isCaptain) {
        if (joystick) joystick->SetTurnMoveSpeed(speed);
    } else if (_move_target) {
        _move_target->SetMaxSpeed(speed);
    }
}

void PlayerControll::DownSpeed() {
    slow_factor_ = 0.5f;
    ApplySpeed(_move_speed * 0.5f);
    Invoke("RecoverySpeed", 10.0f);
}

// A new call replaces the running factor and time and does not add to them. A time of zero or less
// is ignored.
void PlayerControll::DownRoleSpeed(float _pro, float _time) {
    if (_time <= 0) return;
    _down_speed_time = _time;
    _is_down_speed = true;
    slow_factor_ = _pro;
    ApplySpeed(_move_speed * _pro);
}

void PlayerControll::RecoverySpeed() {
    slow_factor_ = 1;
    ApplySpeed(_move_speed);
}

// ---- Sounds ---------------------------------------------------------------------------------

int PlayerControll::GetSoundName(RoleType _role_type, int _music_type) {
    int r = static_cast<int>(_role_type);
    if (r < 1 || r > 9) return 0;
    int b = 31 + 4 * (r - 1);
    if (_music_type >= 1 && _music_type <= 3) return b + _music_type;
    if (_music_type == 4) return b;
    return 0;
}

void PlayerControll::PlayJoinSound(RoleType _role_type, int _music_type) {
    NeighbourCalls::PlayEffectSound(GetSoundName(_role_type, _music_type), false);
}

void PlayerControll::PlayRoleMusic(RoleType _role_type, int _music_type,
                                   engine::AudioSource* source) {
    NeighbourCalls::PlayEffectSoundOn(GetSoundName(_role_type, _music_type), source);
}

void PlayerControll::ChangePlaySound() {
    PlayJoinSound(_role_type, 1);
}

// The prefix follows the argument, but the number is this member's own weapon rank. A sniper of
// weapon rank 3 gets RF_3; a type outside the list gets an empty name.
std::string PlayerControll::GetWeaponMeshName(RoleType _type) const {
    const char* prefix = nullptr;
    switch (_type) {
        case RoleType::RIFLEMAN:
            prefix = "AR_";
            break;
        case RoleType::SGMAN:
            prefix = "SG_";
            break;
        case RoleType::MEDIC:
            prefix = "ES_";
            break;
        case RoleType::GRENADIER:
            prefix = "GR_";
            break;
        case RoleType::BAZOOKA:
            prefix = "RPG_";
            break;
        case RoleType::FIREBAT:
            prefix = "FT_";
            break;
        case RoleType::COMMANDER:
            prefix = "HG_";
            break;
        case RoleType::SNIPER:
            prefix = "RF_";
            break;
        default:
            return "";
    }
    return prefix + std::to_string(_role_data.Weapon_Rank);
}

// ---- Landing and rescue ---------------------------------------------------------------------

void PlayerControll::SetIsLanding(bool IsOrNo) {
    IsLanding = IsOrNo;
}

// Makes a member waiting for rescue: it skips its searches and loses its tag. JoiningStep reverses
// all of this when the captain comes near.
void PlayerControll::SetNoAttackState() {
    _is_no_attack = true;
    Show(_no_attack_effect, true);
    Show(_ws_effect, true);
    GetGameObject()->SetTag("Untagged");
}

void PlayerControll::LandingStep() {
    // A landed member belongs to the squad only after JoiningStep has seen the captain close by.
    is_join_team = false;
    engine::GameObject* model = _player.Get();
    if (!model) return;
    engine::Transform* mt = model->GetTransform();
    const Vector3 diff = mt->Position() - LandingTargetPos;
    const float sq = diff.x * diff.x + diff.y * diff.y + diff.z * diff.z;
    if (sq > 0.1f * 0.1f) {
        // Each call covers a tenth of the remaining way, so the fall slows down near the ground:
        // 10, 9, 8.1 and so on. From 10 units it takes 44 steps to come within 0.1.
        mt->SetPosition(Vector3::LerpUnclamped(mt->Position(), LandingTargetPos, 0.1f));
        return;
    }
    if (_soldier_base) {
        _soldier_base->SetSoldierAnimator(SoldierState::LANDINGFALSE);
        _soldier_base->SetSoldierParachuteAnimation("DownOver");
    }
    // Landing ends in two stages. IsLanding is cleared now, so joining is already possible, while
    // the model, collider and search wait 1.7 seconds for DestoryParachute.
    Invoke("DestoryParachute", 1.7f);
    if (_move_target) _move_target->SetCanMove(false);
    IsLanding = false;
    PlayJoinSound(_role_type, 4);
    if (_soldier_base) Show(_soldier_base->_help_effect, true);
    BattleToEnemies::ShowRoleTip(model, _role_type);
}

// Undoes what Start switched off for the drop, then looks for a merge partner among the members
// already there.
void PlayerControll::DestoryParachute() {
    if (_soldier_base) engine::Destroy(_soldier_base->ParachuteObj);
    if (_move_target) _move_target->SetEnabled(true);
    if (auto* col = GetComponent<engine::Collider>()) col->SetEnabled(true);
    IsLandingOver = true;
    StartCoroutine("DetectionEnemy", DetectionEnemy());
    LandingRoleTypeDetection();
}

void PlayerControll::JoiningStep() {
    SoldierMgr* mgr = SoldierMgr::_Instance.Get();
    if (!mgr || !mgr->_captain || !_soldier_base ||
        _soldier_base->_soldier_state == SoldierState::DEATH)
        return;
    engine::GameObject* model = _player.Get();
    if (!model) return;
    const Vector3 d = model->GetTransform()->Position() - mgr->_captain->GetTransform()->Position();
    // Compared as a square: the captain must be less than 5 units from the model.
    if (d.SqrMagnitude() >= 25) return;
    // Set before the rewards below. Update stops calling this step once it is true, so the rescue
    // is counted once per landing.
    is_join_team = true;
    if (_move_target) _move_target->SetCanMove(true);
    Show(_soldier_base->_help_effect, false);
    BattleToEnemies::DestroyTip(model);
    PlayJoinSound(_role_type, 1);
    if (StageDataManage::_instance) StageDataManage::_instance->RescueNumber();
    if (_is_no_attack) {
        _is_no_attack = false;
        GetGameObject()->SetTag("Player");
        Show(_no_attack_effect, false);
        Show(_ws_effect, false);
    }
}

// ---- Stats, buffs and boosts ----------------------------------------------------------------

void PlayerControll::SetModel(RoleType _role_id) {
    const int r = static_cast<int>(_role_id);
    // Role numbers start at 1 and the list at 0. A role outside the range or the list leaves the
    // previous prefab in place.
    if (r >= 1 && r <= 9 && SoldierMgr::_Instance) {
        const auto& list = SoldierMgr::_Instance->_player_obj_list;
        if (r - 1 < static_cast<int>(list.size())) _player_obj = list[r - 1];
    }
    _role_type = _role_id;
    // Has to run before the two lines below, because it loads the rows they read. Before Start
    // there is no SoldierBase, so it stops after loading and computing, and the plain table values
    // are set here.
    UpdateBuff();
    _hp = Max_HP = _role_data.HP;
    _atk_range = _weapon_data.Range;
}

// Applies matching buffs one after another, so percentages compound: 10 and 20 turn 100 into 110
// and then 132. For UP_FREQUENCY the value is divided, so 25 percent turns 1.0 into 0.8. Types
// other than 1 are added as plain amounts.
float PlayerControll::GetNumberByType(float _original, BuffType _type, int _add_type) const {
    float x = _original;
    for (const auto& b : _buff_list) {
        if (b.Type != _type || b.UpType != _add_type) continue;
        if (_add_type == 1) {
            float f = 1 + static_cast<float>(b.UpNumber) * 0.01f;
            x = _type == BuffType::UP_FREQUENCY ? x / f : x * f;
        } else {
            x += static_cast<float>(b.UpNumber);
        }
    }
    return x;
}

// Rebuilds all stats from the table rows, the buff list and the boosts, so repeated calls do not
// pile up. Throws std::out_of_range when roles are loaded but this one has no row.
void PlayerControll::UpdateBuff() {
    if (BattleToLobby::HasRoles()) {
        auto row = BattleToLobby::RoleData(_role_type);
        // The roles' load sets every owned role to a rank the table has; a role without one
        // fails here as a lookup, not as a read of nothing.
        if (!row)
            throw std::out_of_range("PlayerControll: the role table has no row of " +
                                    DataStruct::RoleTypeName(_role_type) + " at its rank");
        _role_data = *row;
    }
    if (ReadWeaponData::_instance)
        _weapon_data = ReadWeaponData::_instance->GetStaticData(_role_type, _role_data.Rank);

    // Flat amounts come before percentages, and the order changes the result: 100 with +20 and 10
    // percent gives 132, while the reverse would give 130.
    auto layers = [&](float x, BuffType t) {
        x = BattleToLobby::BuffNumberByType(x, t, 2);
        x = GetNumberByType(x, t, 2);
        x = BattleToLobby::BuffNumberByType(x, t, 1);
        return GetNumberByType(x, t, 1);
    };
    float H = layers(_role_data.HP, BuffType::UP_HP);
    float R = layers(_weapon_data.Attack_Rate, BuffType::UP_FREQUENCY);
    float C = layers(_weapon_data.Critical, BuffType::UP_CHANCE);
    int64_t A = _weapon_data.Attack;
    auto accountDamage = [&](float x, int add) {
        return BattleToLobby::BuffNumberByType(x, BuffType::UP_DAMAGE, add);
    };
    // Attack is a whole number and is cut after each layer, which is why it does not use the
    // helper above. If one layer yields 115.5, 115 is carried on, and a further 10 percent gives
    // 126 where the uncut value would give 127.
    A = TruncLong(accountDamage(static_cast<float>(A), 2));
    A = TruncLong(GetNumberByType(static_cast<float>(A), BuffType::UP_DAMAGE, 2));
    A = TruncLong(accountDamage(static_cast<float>(A), 1));
    A = TruncLong(GetNumberByType(static_cast<float>(A), BuffType::UP_DAMAGE, 1));
    // The battle screen's boosts, a layer of their own that every recomputation keeps.
    H *= boost_hp_;
    A = TruncLong(static_cast<float>(A) * boost_attack_);
    // Divided like the frequency buffs: a faster attack is a smaller Attack_Rate.
    R /= boost_rate_;

    // Without a SoldierBase the rows are refreshed, but the computed numbers are dropped and
    // health stays unchanged.
    if (!_soldier_base) return;
    const int s = CurrentRoleStartLevel;
    // Growth by merge level: level 1 changes nothing, level 2 multiplies attack by 1.5 and health
    // by 1.35, level 3 by 2.25 and 1.8225. The attack rate is divided by the same factor as attack
    // is multiplied.
    const float p = std::pow(1.5f, static_cast<float>(s - 1));
    const int64_t A2 = TruncLong(p * static_cast<float>(A));
    const float M = H * std::pow(1.35f, static_cast<float>(s - 1));
    const bool alive = _soldier_base->_soldier_state != SoldierState::DEATH && _hp > 0;
    // Hit points move by the same amount as the maximum: 40 of 100 becomes 75 of 135. In the other
    // direction 10 of 135 would drop to -25, which the check below raises to 1.
    _hp += M - Max_HP;
    Max_HP = M;
    // A recomputation never kills: a living soldier keeps at least 1 hit point.
    if (alive && _hp < 1) _hp = std::min(1.0f, Max_HP);

    // The changes go into a copy, so _weapon_data keeps the plain row and its range stays the base
    // for the next recomputation.
    DataStruct::WeaponStruct sent = _weapon_data;
    sent.Attack = BattleToEnemies::GetAttackNumber(*this, A2);
    sent.Attack_Rate = BattleToEnemies::GetAttackRate(*this, R / p);
    sent.Range = BattleToEnemies::GetAttackRange(*this, _weapon_data.Range);
    sent.Critical = C;
    _soldier_base->SetWeaponData(sent);
    SyncBlood();
    _atk_range = sent.Range;
}

// Sets the bar's maximum first, then corrects its current value if that differs from _hp. The
// value is skipped at zero or below and clamped to the maximum.
void PlayerControll::SyncBlood() {
    if (!_player) return;
    auto* blood = _player->GetComponent<RoleBlood>();
    if (!blood) return;
    blood->InitBlood(Max_HP, true);
    if (blood->now_blood != _hp && _hp > 0) {
        blood->now_blood = std::clamp(_hp, 0.0f, Max_HP);
        blood->BloodControl();
    }
}

// Equal buffs are not combined: each entry counts by itself.
void PlayerControll::AddBuff(DataStruct::BuffStruct _buff) {
    _buff_list.push_back(_buff);
    UpdateBuff();
}

// Empties the list without recomputing. The stats follow at the next UpdateBuff, while the healing
// and attack effects are ended by BuffEffectsStep.
void PlayerControll::ClearBuff() {
    _buff_list.clear();
}

void PlayerControll::StartStrengthen() {
    SoldierMgr* mgr = SoldierMgr::_Instance.Get();
    if (!mgr) return;
    const int T = mgr->StrengthenType;
    const float q = mgr->StrengthenPercent;
    // The effect is made once per member, however often the boost arrives, and only for a share
    // above 0.05. The boost below is applied regardless of it.
    if (all_buff.find(PlayerBuffObjectType::strengthen) == all_buff.end() && q > 0.05f &&
        mgr->StrengthenParticle) {
        engine::GameObject* fx = engine::Instantiate(mgr->StrengthenParticle, GetTransform());
        all_buff[PlayerBuffObjectType::strengthen] = engine::Ref<engine::GameObject>(fx);
    }
    switch (T) {
        case 1:
            // Repeated boosts multiply: two of 0.2 give 1.44.
            boost_attack_ *= 1 + q;
            UpdateBuff();
            break;
        case 2: {
            // Health keeps its proportion here. With 50 of 100 and a share of 0.2, UpdateBuff
            // alone would give 70 of 120; scaling the earlier value gives 60 of 120. The bar is
            // synced again because UpdateBuff had already shown the 70.
            const float before = _hp;
            boost_hp_ *= 1 + q;
            UpdateBuff();
            if (_soldier_base) {
                _hp = std::min(before * (1 + q), Max_HP);
                SyncBlood();
            } else {
                // Without a SoldierBase UpdateBuff left health untouched, so both numbers are
                // raised directly.
                Max_HP += Max_HP * q;
                _hp += _hp * q;
            }
            break;
        }
        case 3:
            boost_rate_ *= 1 + q;
            UpdateBuff();
            break;
        default:
            break;
    }
}

bool PlayerControll::IsTreatment() const {
    for (const auto& b : _buff_list)
        if (b.Type == BuffType::RECOVERY_HP) return true;
    return false;
}

bool PlayerControll::IsAttackBUFF() const {
    for (const auto& b : _buff_list)
        if (b.Type == BuffType::UP_DAMAGE) return true;
    return false;
}

void PlayerControll::ShowHPAddEffect() {
    if (_soldier_base) ShowAndPlay(_soldier_base->_buff_effect_HP_ADD);
}

void PlayerControll::CloseHPAddEffect() {
    if (_soldier_base) Show(_soldier_base->_buff_effect_HP_ADD, false);
}

// Clearing the flag lets BuffEffectsStep start the healing again after the next loss of health.
void PlayerControll::StopHealing() {
    is_Treatment = false;
    if (_soldier_base) Show(_soldier_base->_buff_effect_HP, false);
    StopCoroutine("TreatmentRole");
}

// Heals once a second, first after one second, by a percentage of the maximum: 5 on 200 gives 10
// for each healing buff. It has no end of its own and runs until StopHealing stops it.
engine::Routine PlayerControll::TreatmentRole() {
    co_await engine::WaitForSeconds{1.0f};
    while (true) {
        for (const auto& b : _buff_list) {
            if (b.Type != BuffType::RECOVERY_HP) continue;
            float a = Max_HP * static_cast<float>(b.UpNumber) * 0.01f;
            _hp += a;
            if (_player)
                if (auto* blood = _player->GetComponent<RoleBlood>()) blood->AddBlood(a);
            if (_hp >= Max_HP) _hp = Max_HP;
        }
        // The pause must stay outside the loop over the buffs, because a buff added or cleared
        // during it would invalidate the loop's iterators.
        co_await engine::WaitForSeconds{1.0f};
    }
}

void PlayerControll::BuffEffectsStep() {
    if (!_soldier_base) return;
    // Healing runs while health is missing and a healing buff exists. The flag keeps a second
    // coroutine from starting in the next frame.
    if (_hp < Max_HP) {
        if (!is_Treatment && IsTreatment()) {
            is_Treatment = true;
            ShowAndPlay(_soldier_base->_buff_effect_HP);
            StartCoroutine("TreatmentRole", TreatmentRole());
        } else if (is_Treatment && !IsTreatment()) {
            StopHealing();
        }
    } else if (is_Treatment) {
        StopHealing();
    }

    if (_role_type == RoleType::MEDIC) {
        if (SoldierMgr::_Instance && SoldierMgr::_Instance->Is_ShowHPAddEffect()) {
            // The flag makes the effect and sound start once, when the condition becomes true, and
            // not in each frame it holds.
            if (!is_show_buff_range) {
                is_show_buff_range = true;
                ShowHPAddEffect();
                PlayRoleMusic(_role_type, 3, GetComponent<engine::AudioSource>());
            }
        } else {
            is_show_buff_range = false;
            CloseHPAddEffect();
        }
    }

    const auto& effect = _role_type == RoleType::COMMANDER ? _soldier_base->_buff_effect_Attack_ADD
                                                           : _soldier_base->_buff_effect_Attack;
    // Acts on the change alone; playing the effect in each frame would keep restarting it.
    if (IsAttackBUFF() && !is_UpAttack) {
        is_UpAttack = true;
        ShowAndPlay(effect);
    } else if (!IsAttackBUFF() && is_UpAttack) {
        is_UpAttack = false;
        Show(effect, false);
    }
}

// ---- Merging --------------------------------------------------------------------------------

void PlayerControll::LandingRoleTypeDetection() {
    // Level 3 is the top, so such a member looks for no partner.
    if (CurrentRoleStartLevel > 2 || !SoldierMgr::_Instance) return;
    theSameTypeRole.clear();
    for (PlayerControll* pc : SoldierMgr::_Instance->DetectionRoleType(_role_type))
        if (pc != this) theSameTypeRole.emplace_back(pc);
    for (const auto& other : theSameTypeRole) {
        // Takes the first living match of equal level and arms the distance check in Update.
        // Without a match, the earlier partner and flag are left as they were.
        if (other && other->CurrentRoleStartLevel == CurrentRoleStartLevel) {
            TheSameRoleTypeObject = other;
            IsUpdateDistance = true;
            return;
        }
    }
}

void PlayerControll::DelayTesting() {
    Invoke("LandingRoleTypeDetection", 1.0f);
}

bool PlayerControll::MergingStep() {
    // The reference is empty when the partner has been destroyed. It is reset before the new
    // search because a search without result does not clear it, and the test below depends on
    // that.
    if (!TheSameRoleTypeObject) {
        TheSameRoleTypeObject.Reset();
        LandingRoleTypeDetection();
        if (!TheSameRoleTypeObject) {
            IsUpdateDistance = false;
            return false;
        }
    }
    PlayerControll* partner = TheSameRoleTypeObject.Get();
    engine::GameObject* mine = _player.Get();
    engine::GameObject* theirs = partner->_player.Get();
    if (!mine || !theirs) return true;
    const Vector3 d = mine->GetTransform()->Position() - theirs->GetTransform()->Position();
    if (d.SqrMagnitude() >= 25) return true;
    // The partner has merged with someone else since it was chosen. Watching stops, but the frame
    // goes on.
    if (partner->CurrentRoleStartLevel != CurrentRoleStartLevel) {
        IsUpdateDistance = false;
        return true;
    }
    // The captain always absorbs and is never absorbed, so a merge cannot end the battle.
    PlayerControll* keeper = partner;
    PlayerControll* merged = this;
    if (_player_soldier && _player_soldier->_isCaptain) std::swap(keeper, merged);
    // The level must rise before UpdateBuff, which derives the growth factors from it. The scale
    // compounds: a rifleman goes from 0.8 to 0.96 and then 1.152.
    keeper->CurrentRoleStartLevel += 1;
    engine::Transform* kt = keeper->GetTransform();
    kt->SetLocalScale(kt->LocalScale() * 1.2f);
    keeper->ShowComposeStar(keeper->CurrentRoleStartLevel);
    keeper->UpdateBuff();
    keeper->DelayTesting();
    // The effect is made without a parent, so it outlives the absorbed member that supplies it and
    // ends after 3 seconds.
    if (merged->_soldier_base && merged->_soldier_base->CompoundEffect && keeper->_player) {
        Vector3 at = keeper->_player->GetTransform()->Position() + Vector3{0, 1.2f, 0};
        if (engine::GameObject* fx = engine::Instantiate(merged->_soldier_base->CompoundEffect, at,
                                                         Quaternion::Identity()))
            engine::Destroy(fx, 3.0f);
    }
    // Only the absorbed member stops watching; the keeper, if it watched, finds its partner
    // gone on its next frame and looks for a new one.
    merged->IsUpdateDistance = false;
    // Same end as a lethal hit, but the holder goes without the 5 second delay.
    if (merged->_soldier_base) merged->_soldier_base->SetSoldierAnimator(SoldierState::DEATH);
    merged->PlayerDie();
    if (engine::Transform* holder = merged->GetTransform()->Parent())
        engine::Destroy(holder->GetGameObject());
    // Also returned when this member is the keeper; it then just skips the rest of this frame.
    return false;
}

void PlayerControll::ShowComposeStar(int _star_number) {
    // Level 2 has its own marker; any other number gets the three-star one.
    const engine::PrefabRef& tpl = _star_number == 2 ? _star_two : _star_three;
    if (!tpl || !_player) return;
    Vector3 at = _player->GetTransform()->Position();
    if (auto* blood = _player->GetComponent<RoleBlood>())
        if (blood->Blood_Obj) at = blood->Blood_Obj->GetTransform()->Position();
    engine::GameObject* star =
        engine::Instantiate(tpl, at, Quaternion::Identity(), _player->GetTransform());
    // The old marker is destroyed after this check, so a failed creation leaves it in place.
    if (!star) return;
    // The newest marker replaces the older one.
    if (_star_obj) engine::Destroy(_star_obj);
    _star_obj = engine::Ref<engine::GameObject>(star);
    MainCamera::FaceScreen(star);
}
