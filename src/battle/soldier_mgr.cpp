/*
 * Builds the squad and keeps it in order: _soldiers holds the members with the captain in front,
 * and a member's _index is its place in that list. Awake loads the role templates over several
 * frames, after which Init adds the members and names the captain. Members reach the captain's
 * position and facing through callbacks and get their formation through events. A switch or a
 * death changes the list, renumbers it and only then raises the formation event, because members
 * compute their slots from index and count while handling it.
 */
#include "battle/soldier_mgr.h"

#include <algorithm>

#include "battle/battle_ui_calls.h"
#include "battle/enemies_calls.h"
#include "battle/formation.h"
#include "battle/lobby_calls.h"
#include "battle/neighbour_calls.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_base.h"
#include "battle/soldier_move.h"
#include "battle/stage_data_manage.h"
#include "data/read_buff_data.h"
#include "data/read_stage_data.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

using DataStruct::RoleType;

// Set in Awake and cleared in OnDestroy, so users must allow for null.
engine::Ref<SoldierMgr> SoldierMgr::_Instance;

namespace {

// Null when the member is gone or has no controller; the loops below skip such entries.
PlayerControll* Controller(const engine::Ref<Soldier>& s) {
    Soldier* soldier = s.Get();
    return soldier ? soldier->GetComponent<PlayerControll>() : nullptr;
}

// A member that is gone counts as not joined, so it can never be picked as captain.
bool Joined(const engine::Ref<Soldier>& s) {
    PlayerControll* pc = Controller(s);
    return pc && pc->is_join_team;
}

void SetListener(Soldier* s, bool on) {
    if (auto* l = s->GetComponent<engine::AudioListener>()) l->SetEnabled(on);
}

}  // namespace

// ---- Waking and building --------------------------------------------------------------------

void SoldierMgr::Awake() {
    _Instance = engine::Ref<SoldierMgr>(this);
    // At least one column, even when _col is set to zero or less.
    Formation::Col = std::max(_col, 1);
    _soldiers.clear();
    joystick_ =
        engine::Ref<engine::Joystick>(engine::GameObject::FindObjectOfType<engine::Joystick>());
    if (engine::GameObject* parent = engine::GameObject::Find("BirthPointParent")) {
        engine::Transform* t = parent->GetTransform();
        // A parent without children has no point to pick; AddPlayer then falls back to the
        // manager's own position.
        if (t->ChildCount() > 0)
            _BirthPoint = engine::Ref<engine::Transform>(
                t->GetChild(engine::Random::Range(0, t->ChildCount())));
    }
    StartCoroutine("InitPlayerObj", InitPlayerObj());
}

void SoldierMgr::OnDestroy() {
    // If another manager has taken the place by now, its reference must stay.
    if (_Instance.Get() == this) _Instance.Reset();
}

engine::Routine SoldierMgr::InitPlayerObj() {
    _player_obj_list.clear();
    // Loaded in order of role type, so the template for type k stands at index k - 1.
    for (int k = 1; k <= 9; ++k) {
        const bool advanced = BattleToLobby::IsAdvanced(static_cast<RoleType>(k));
        std::string path =
            advanced ? "Prefab/Soldier/Battle/Advanced/Soldier" : "Prefab/Soldier/Battle/Soldier";
        _player_obj_list.push_back(engine::Resources::LoadPrefab(path + std::to_string(k)));
        // Each template is ready from the next frame, as an asynchronous load would be.
        co_await engine::NextFrame{};
    }
    // Runs once all nine templates are in the list, nine frame waits after the start.
    Init();
}

void SoldierMgr::Init() {
    // Both paths build the squad. The guide path also closes the loading screen and applies the
    // current stage's brightness and degrees itself.
    if (BattleToLobby::GuideGameInit(true)) {
        NeighbourCalls::CloseLoad();
        BattleToLobby::StartGuide(2);
        InitRole();
        if (StageDataManage* stage = StageDataManage::_instance.Get()) {
            auto R = ReadStageData::_instance->GetStructData(stage->_stage_now_id);
            stage->SetSceneState(R->Brightness, R->Degrees);
        }
    } else {
        InitRole();
        BattleToBattleUi::InGameScene();
    }
}

void SoldierMgr::InitScene() {
    if (StageDataManage::_instance) StageDataManage::_instance->InitStage();
}

void SoldierMgr::InitRole() {
    is_game_fail = false;
    for (RoleType type : BattleToLobby::UsedRoleTypes()) AddPlayer(type);
    // The captain is named before the event below, because a member with _isCaptain set ignores it
    // and takes no slot.
    if (!_soldiers.empty()) MakeCaptain(_soldiers.front().Get(), false, false);
    // AddPlayer raises no formation event, so this single one gives the followers their slots with
    // the final count.
    _onFormationChange.Invoke(FormationType::Surround);
    BattleToBattleUi::ChangeRoleUpdata();
    SetRoleIconState();
    if (!BattleToLobby::GuideGameInit(false) && StageDataManage::_instance)
        StageDataManage::_instance->InitStage();
}

engine::GameObject* SoldierMgr::MakeMember(RoleType type, engine::Vector3 at, bool landing) {
    engine::GameObject* go =
        engine::Instantiate(_soliderGameObject, at, engine::Quaternion::Identity(), GetTransform());
    // Nothing has been added to the list yet, so a failed spawn leaves the squad unchanged.
    if (!go) return nullptr;
    auto* soldier = go->GetComponent<Soldier>();
    auto* pc = go->GetComponent<PlayerControll>();
    _soldiers.emplace_back(soldier);
    // The member is already in the list, so the third one gets index 2.
    soldier->Init(static_cast<int>(_soldiers.size()) - 1);
    // The callbacks ask the manager at the time of the call, so members follow a new captain
    // without being told. They capture this and must not be called once the manager is gone.
    soldier->_getSoldierCount = [this] { return HandleOnGetSoldierCount(); };
    soldier->_getCaptainPosition = [this] { return HandleOnGetCaptainPosition(); };
    soldier->_getCaptainDir = [this] { return HandleOnGetCaptainDir(); };
    soldier->_getCaptainTarget = [this] { return HandleOnGetCaptainTarget(); };
    pc->joystick = joystick_;
    if (landing) {
        pc->LandingTargetPos = at;
        pc->SetIsLanding(true);
    }
    pc->SetModel(type);
    // Subscribed last, so that no event reaches a member whose callbacks are still unset.
    Subscribe(soldier);
    return go;
}

void SoldierMgr::AddPlayer(RoleType _type) {
    engine::Vector3 at = _BirthPoint ? _BirthPoint->Position() : GetTransform()->Position();
    // A failed spawn leaves icons and buffs as they were.
    if (!MakeMember(_type, at, false)) return;
    SetRoleIconState();
    UpdateTeamBuff();
}

void SoldierMgr::AddLandingPlayer(RoleType _type, engine::Vector3 LandingPos, bool _is_attack) {
    engine::GameObject* go = MakeMember(_type, LandingPos, true);
    if (!go) return;
    // The count has grown by one, so the slots of those already there are out of date as well.
    _onFormationChange.Invoke(FormationType::Surround);
    if (!_is_attack) go->GetComponent<PlayerControll>()->SetNoAttackState();
    // The newcomer may bring a buff for the others and must receive theirs.
    UpdateTeamBuff();
}

void SoldierMgr::Subscribe(Soldier* s) {
    Subscription sub;
    sub.soldier = engine::Ref<Soldier>(s);
    // The handlers test this reference on each call, so an event raised after the member is gone
    // does nothing to it.
    engine::Ref<Soldier> ref(s);
    sub.target = _onTargetPositionChange.Subscribe(
        [ref] {
            if (Soldier* x = ref.Get()) x->HandleOnTargetPositionChange();
        },
        s);
    sub.formation = _onFormationChange.Subscribe(
        [ref](FormationType f) {
            if (Soldier* x = ref.Get()) x->HandleOnFormationChange(f);
        },
        s);
    // The tokens are kept with the member so that Unsubscribe can find them.
    subscriptions_.push_back(sub);
}

void SoldierMgr::Unsubscribe(Soldier* s) {
    for (auto& sub : subscriptions_)
        if (sub.soldier.Get() == s && sub.formation) {
            _onFormationChange.Unsubscribe(sub.formation);
            // Zero marks the token as spent, so a second call for the same member does nothing.
            sub.formation = 0;
        }
}

void SoldierMgr::ReIndex() {
    // The index must equal the place in the list: the formation slot is computed from it, and
    // DiePlayer erases by it.
    for (size_t i = 0; i < _soldiers.size(); ++i)
        if (Soldier* s = _soldiers[i].Get()) s->_index = static_cast<int>(i);
}

// Needs a non-null member, already at the front. A former captain still in the squad must have
// been stripped of the role by the caller. The first captain gets no move tip; a switch adds tip,
// sound and flag, and a death the tip alone.
void SoldierMgr::MakeCaptain(Soldier* s, bool switched, bool afterDeath) {
    _captain = engine::Ref<Soldier>(s);
    s->_isCaptain = true;
    PlayerControll* pc = s->GetComponent<PlayerControll>();
    // The joystick steers the captain, so its walker must not pull it towards a slot.
    if (s->_move) s->_move->SetCanMove(false);
    if (joystick_) {
        joystick_->SetBoundTransform(s->GetTransform());
        if (engine::FollowCamera* cam = joystick_->Camera()) cam->SetTarget(s->GetTransform());
        joystick_->InitCamera();
    }
    s->GetGameObject()->SetTag("Captain");
    if (pc && (switched || afterDeath)) pc->ShowMoveTip();
    if (pc && switched) pc->ChangePlaySound();
    SetListener(s, true);
    BattleToEnemies::SetPlayerCaptain(s->GetGameObject());
    if (pc && switched && pc->_soldier_base && pc->_soldier_base->_flag)
        pc->_soldier_base->_flag->Play();
}

// ---- Captains and deaths ----------------------------------------------------------------------

void SoldierMgr::SwitchRole() {
    if (_soldiers.empty()) return;
    if (Soldier* old = _soldiers.front().Get()) {
        // Must be off before the formation event, or the old captain would ignore it and get no
        // slot.
        old->_isCaptain = false;
        old->GetGameObject()->SetTag("Player");
        if (old->_move) old->_move->SetCanMove(true);
        if (PlayerControll* pc = old->GetComponent<PlayerControll>()) pc->HideMoveTip();
        // Turned off before MakeCaptain turns on the new captain's, so the two are not on
        // together.
        SetListener(old, false);
    }
    // Rotate left until a joined member leads; with none but the old captain it comes back.
    for (size_t turns = 0; turns < _soldiers.size(); ++turns) {
        // With A, B, C and B not joined, the first turn gives B, C, A and the second C, A, B,
        // where C leads.
        std::rotate(_soldiers.begin(), _soldiers.begin() + 1, _soldiers.end());
        if (Joined(_soldiers.front())) break;
    }
    // Rotation moves the members, so the numbers are renewed before the event below uses them.
    ReIndex();
    MakeCaptain(_soldiers.front().Get(), true, false);
    _onFormationChange.Invoke(FormationType::Rank);
    BattleToBattleUi::ChangeRoleUpdata();
    SetRoleIconState();
}

void SoldierMgr::DieCaptain() {
    if (_soldiers.empty()) return;
    // Done while the front entry still names the dead captain.
    Unsubscribe(_soldiers.front().Get());
    _soldiers.erase(_soldiers.begin());
    const bool anyJoined = std::any_of(_soldiers.begin(), _soldiers.end(), Joined);
    if (!anyJoined) {
        is_game_fail = true;
        // Quarter speed for the defeat scene; GameOverFail sets it back to 1.
        engine::Time::SetTimeScale(0.25f);
        BattleToBattleUi::PlayCameraAnim();
        BattleToBattleUi::GameOverScreen();
        Invoke("GameOverFail", 0.5f);
        return;
    }
    // The check above ensures that a joined member exists. Without it this loop might never end,
    // or would read the front of an empty list.
    while (!Joined(_soldiers.front()))
        std::rotate(_soldiers.begin(), _soldiers.begin() + 1, _soldiers.end());
    ReIndex();
    MakeCaptain(_soldiers.front().Get(), false, true);
    _onFormationChange.Invoke(FormationType::Surround);
    BattleToBattleUi::ChangeRoleUpdata();
    SetRoleIconState();
    // The dead captain's own buff must stop counting.
    UpdateTeamBuff();
}

void SoldierMgr::DiePlayer(engine::GameObject* _obj) {
    Soldier* dead = _obj ? _obj->GetComponent<Soldier>() : nullptr;
    if (!dead) return;
    const int i = dead->_index;
    // The index is used to erase, so one outside the list ends the call.
    if (i < 0 || i >= static_cast<int>(_soldiers.size())) return;
    Unsubscribe(_soldiers[i].Get());
    _soldiers.erase(_soldiers.begin() + i);
    // Place 0 is the captain's and keeps its number. When place 1 falls out of four, the members
    // numbered 2 and 3 become 1 and 2.
    for (size_t k = 1; k < _soldiers.size(); ++k)
        if (Soldier* s = _soldiers[k].Get()) s->_index = static_cast<int>(k);
    _onFormationChange.Invoke(FormationType::Surround);
    SetRoleIconState();
    UpdateTeamBuff();
}

void SoldierMgr::GameOverFail() {
    engine::Time::SetTimeScale(1);
    // Without a stage manager the type counts as 0 and the plain defeat screen opens.
    const int type = StageDataManage::_instance ? StageDataManage::_instance->_stage_type : 0;
    if (type == 3) {
        BattleToBattleUi::ChallengeDefeatInterface();
    } else if (type == 0) {
        BattleToBattleUi::DefeatInterface();
    } else {
        // The stage is ended before its settlement screen opens.
        if (StageDataManage::_instance) StageDataManage::_instance->StageOver();
        BattleToBattleUi::SurperSettlementInterface();
    }
}

// ---- Buffs and boosts -------------------------------------------------------------------------

void SoldierMgr::ClearTeamBuff() {
    for (const auto& s : _soldiers)
        if (PlayerControll* pc = Controller(s)) pc->ClearBuff();
}

void SoldierMgr::UpdateTeamBuff() {
    // The buffs are rebuilt from nothing each time; without the clearing, those already given
    // would be added again. Two bearers in a squad of four make two AddBuff calls on each of the
    // four members.
    ClearTeamBuff();
    bool added = false;
    for (size_t i = 0; i < _soldiers.size(); ++i) {
        PlayerControll* pc = Controller(_soldiers[i]);
        if (!pc) continue;
        const int id = pc->_role_data.Buff;
        // An id of 0 means no buff, and an id not in the table is passed over before the lookup.
        if (id == 0 || !ReadBuffData::_instance ||
            !ReadBuffData::_instance->BuffDataList.Contains(id))
            continue;
        AddTeamBuff(*ReadBuffData::_instance->GetStructData(id), pc->_role_type);
        added = true;
    }
    // Without any buff left nothing above recomputed: do it here, so a buff whose last bearer
    // left stops counting.
    if (!added)
        for (const auto& s : _soldiers)
            if (PlayerControll* pc = Controller(s)) pc->UpdateBuff();
}

void SoldierMgr::AddTeamBuff(const DataStruct::BuffStruct& _buff, RoleType /*_type*/) {
    // The bearer receives its own buff too.
    for (const auto& s : _soldiers)
        if (PlayerControll* pc = Controller(s)) pc->AddBuff(_buff);
}

void SoldierMgr::StartStrengthen(int strengthen_type, float strengthen_percent) {
    // Type and percentage are stored before the event so that its listeners read the new values;
    // the flag follows, so during the event it still has its former value.
    StrengthenType = strengthen_type;
    StrengthenPercent = strengthen_percent;
    StartStrengthenDel.Invoke();
    is_start_strengthen = true;
}

void SoldierMgr::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::X)) {
        // The key sets the type only; StrengthenPercent keeps its last value.
        StrengthenType = 2;
        StartStrengthenDel.Invoke();
        is_start_strengthen = true;
    }
}

// ---- Queries ------------------------------------------------------------------------------------

std::vector<PlayerControll*> SoldierMgr::DetectionRoleType(RoleType _type) const {
    // Includes members that have not joined. The pointers are not owned and hold only while those
    // members exist.
    std::vector<PlayerControll*> out;
    for (const auto& s : _soldiers)
        if (PlayerControll* pc = Controller(s); pc && pc->_role_type == _type) out.push_back(pc);
    return out;
}

// Counts joined members only, so it may be lower than HandleOnGetSoldierCount.
int SoldierMgr::GetSurvivorsNumber() const {
    int n = 0;
    for (const auto& s : _soldiers)
        if (Joined(s)) ++n;
    return n;
}

bool SoldierMgr::Is_ShowHPAddEffect() const {
    // One member below its maximum is enough.
    for (const auto& s : _soldiers)
        if (PlayerControll* pc = Controller(s); pc && pc->_hp < pc->Max_HP) return true;
    return false;
}

void SoldierMgr::SetRoleIconState() {
    // With fewer than two joined members there is nobody to switch to.
    if (GetSurvivorsNumber() < 2)
        BattleToBattleUi::ChangeRoleClose();
    else
        BattleToBattleUi::ChangeRoleOpen();
}

void SoldierMgr::SetTarget() {
    _onTargetPositionChange.Invoke();
}

int SoldierMgr::HandleOnGetSoldierCount() const {
    // Members not yet joined count too, as each list entry takes up a formation index.
    return static_cast<int>(_soldiers.size());
}

engine::Vector3 SoldierMgr::HandleOnGetCaptainPosition() const {
    // Zero stands in when there is no captain, so the callers need no check.
    return _captain ? _captain->GetTransform()->Position() : engine::Vector3::Zero();
}

engine::Vector3 SoldierMgr::HandleOnGetCaptainDir() const {
    return _captain ? _captain->GetTransform()->Forward() : engine::Vector3::Zero();
}

engine::Vector3 SoldierMgr::HandleOnGetCaptainTarget() const {
    return _captain ? _captain->_targetPosition : engine::Vector3::Zero();
}
