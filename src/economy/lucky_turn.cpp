/*
 * Runs one wheel spin as a small state machine whose result is fixed before the wheel moves. A
 * press pays with diamonds or a rewarded video; both paths meet in OpenTrunAnimal, which draws and
 * records the slot, tells the panel and calls OnStartTurn. From there FixedUpdate takes CurState
 * through Start, Prepared and End back to None, turning the node and then easing it onto the
 * recorded angle. CurState and is_play are shared by these steps: they hold off a second spin and
 * let the panel hear of the end once.
 */
#include "economy/lucky_turn.h"

#include <algorithm>
#include <cmath>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "economy/roulette_data_manger.h"
#include "economy/turntable_control.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "platform/rewarded_video_request.h"
#include "platform/sdk_fuc.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

engine::Ref<LuckyTurn> LuckyTurn::_instance;

namespace {
void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}
}  // namespace

void LuckyTurn::Awake() {
    InstanceField::Publish(_instance, this);
    CurState = State::None;
}

void LuckyTurn::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void LuckyTurn::TurnRandomValue(engine::GameObject* pressed) {
    if (CurState != State::None) return;
    if (pressed && UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->ButtonScale(pressed);
    TurntableControl* panel = TurntableControl::_inatance.Get();
    if (!panel) return;
    if (panel->_pay_type == 1) {
        // A wheel with no slot left to win takes no diamonds: the spin is refused before the
        // charge, which would otherwise buy nothing.
        if (!DrawSlot(panel->turnTableRewards)) {
            NoSlotToWin();
            return;
        }
        PlayerDataManage* profile = PlayerDataManage::_instance.Get();
        // The slot drawn above is thrown away; OpenTrunAnimal draws again for the real result.
        // That second draw cannot come up empty on the same slots, because success depends on the
        // total weight and not on the random number.
        if (profile && profile->ChangeDiamondNumber(-panel->diamond_Number))
            OpenTrunAnimal();
        else
            panel->GemInadequateAnimal();
    } else if (panel->_pay_type == 2) {
        engine::Ref<LuckyTurn> self(this);
        RewardedVideoRequest::Request("Rotary", [self] {
            if (self) self->ADLuckyTurnCallBack(1, "Rotary");
        });
    }
}

void LuckyTurn::ADLuckyTurnCallBack(int code, const std::string& type) {
    if (code != 1 || !RewardedVideoRequest::SameType(type, "Rotary")) return;
    // One video pays one spin: a success while a spin is under way changes nothing.
    if (Spinning()) return;
    // The spin must start before the free count drops, so a wheel with nothing to win costs no
    // free turn.
    if (!OpenTrunAnimal()) return;
    if (RouletteDataManger::_instance) RouletteDataManger::_instance->ChangeFreeTime(-1);
    if (SDKFuc::instance) SDKFuc::instance->LogEvent("Rotary", {{"Rotary", ""}});
}

std::optional<int> LuckyTurn::DrawSlot(const std::vector<TurnTableReward>& slots) {
    int total = 0;
    for (const auto& slot : slots) total += std::max(0, slot._weight);
    if (total <= 0) return std::nullopt;
    // Each slot with weight covers exactly its weight of [0, total): every one can be drawn.
    const int r = engine::Random::Range(0, total);
    // Walks the slots as adjoining ranges. With weights 2, 0 and 3 the total is 5: r of 0 or 1
    // gives the first slot, 2 to 4 the third, and the second is skipped.
    int start = 0;
    for (const auto& slot : slots) {
        if (slot._weight <= 0) continue;
        if (r < start + slot._weight) return slot._index;
        start += slot._weight;
    }
    return std::nullopt;
}

bool LuckyTurn::EndValue(const std::vector<TurnTableReward>& slots) {
    // A draw that finds no slot wins nothing; the last spin's slot is not paid again.
    const std::optional<int> index = DrawSlot(slots);
    if (!index) return false;
    RewardIndex = *index;
    // Slots lie 60 degrees apart, so index 2 is recorded as 120.
    angle = *index * 60;
    return true;
}

void LuckyTurn::NoSlotToWin() {
    engine::Debug::LogError("LuckyTurn: no slot of the wheel can be won, no spin");
}

bool LuckyTurn::OpenTrunAnimal() {
    TurntableControl* panel = TurntableControl::_inatance.Get();
    if (!panel || !EndValue(panel->turnTableRewards)) {
        NoSlotToWin();
        return false;
    }
    if (anim) anim->Play("Pointer_Loop", 1);
    for (const auto& slot : panel->turnTableRewards)
        if (slot._index == RewardIndex) {
            panel->OpenTurn(slot);
            break;
        }
    OnStartTurn();
    return true;
}

void LuckyTurn::OnStartTurn() {
    if (CurState != State::None) return;
    CurState = State::Start;
    is_play = true;
    velocity = 1100;
    _time = 0;
    StopCoroutine("TurnSound");
    StartCoroutine("TurnSound", TurnSound());
}

void LuckyTurn::OnStopTurn() {
    if (CurState != State::Start) return;
    EndAngle(static_cast<float>(angle));
    CurState = State::Prepared;
}

void LuckyTurn::EndAngle(float value) {
    engine::Debug::Log("End Angle: " + std::to_string(value));
    // The target is negative because the wheel turns towards smaller z, and two full turns are
    // added so that it lies ahead of any angle GetCurClockwiseAngle returns. A value of 120 gives
    // -840.
    _endAngle = -720.0f - std::fmod(std::fabs(value), 360.0f);
}

float LuckyTurn::GetCurClockwiseAngle() const {
    const float z = node ? node->LocalEulerAngles().z : 0.0f;
    // Maps the node's z to the range above -360 up to 0, the same sense of turning as _endAngle: a
    // z of 270 becomes -90.
    return std::fmod(-(360.0f - z), 360.0f);
}

void LuckyTurn::FixedUpdate() {
    if (CurState == State::None) return;
    const float dt = engine::Time::FixedDeltaTime();
    _time += dt;
    if (CurState == State::Start && _time >= 0.05f) {
        EndAngle(static_cast<float>(angle));
        CurState = State::Prepared;
    }
    if (CurState == State::Start || CurState == State::Prepared) {
        if (node) node->Rotate(engine::Vector3(0, 0, -velocity * dt));
        if (CurState == State::Prepared && _time - 0.8f > 0) {
            // After 0.8 s of constant speed the easing takes over from the angle the wheel has
            // now, so it doesn't jump. More than one full turn is still ahead, since this is above
            // -360 and the target is -720 or less.
            _tmpAngle = GetCurClockwiseAngle();
            CurState = State::End;
        }
        return;
    }
    // Each fixed step covers 6% of what is left. From -90 to -840 the gap of 750 falls to 705
    // after one step, to 10 after about 70 steps and to 2 after about 96.
    _tmpAngle = engine::Mathf::Lerp(_tmpAngle, _endAngle, 0.06f);
    if (node) node->SetLocalEulerAngles({0, 0, _tmpAngle});
    const float d = std::fabs(_tmpAngle - _endAngle);
    if (d <= 360 && anim) anim->SetInteger("end", 1);
    if (d <= 10) TurnEnd();
    if (d <= 2) CurState = State::None;
}

void LuckyTurn::TurnEnd() {
    // The gap stays within 10 degrees for many steps, so is_play lets only the first of them close
    // the turn.
    if (!is_play) return;
    is_play = false;
    if (TurntableControl* panel = TurntableControl::_inatance.Get()) panel->CloseTurn();
    Play(EffectSoundType::SmallButton);
    StopCoroutine("TurnSound");
}

engine::Routine LuckyTurn::TurnSound() {
    float last = 365;
    float step = 10;
    // The loop has no exit of its own; TurnEnd or the next OnStartTurn stops it by its name.
    for (;;) {
        const float z = node ? node->LocalEulerAngles().z : 0.0f;
        if (z > last) last += 360;
        step = z;
        if (last - z >= step) {
            last = z;
            Play(EffectSoundType::SmallButton);
        }
        co_await engine::WaitForSeconds{0.016f};
    }
}
