// The spinning wheel: draws the result by weight, takes the payment, turns fast, eases onto
// the won slot and hands the end of the spin to the panel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/turn_table_reward.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"

class LuckyTurn : public engine::Behaviour {
  public:
    enum class State { None = 0, Start = 1, Prepared = 2, End = 3 };
    static engine::Ref<LuckyTurn> _instance;
    static constexpr const char* kController = "Anim/UI/LuckyTurn";

    engine::Ref<engine::Animator> anim;  // the pointer's loop while the wheel turns

    engine::Ref<engine::Transform> node;
    State CurState = State::None;
    float velocity = 1600;
    int angle = 0;
    int RewardIndex = 0;
    float _tmpAngle = 0;
    float _time = 0;
    float AcceleateTime = 0.5f;
    bool is_play = false;

    // The spin buttons.
    void TurnRandomValue(engine::GameObject* pressed = nullptr);
    void ADLuckyTurnCallBack(int code, const std::string& type);
    // Draws, records and starts a spin; false when no slot could be drawn.
    bool OpenTrunAnimal();
    // Draws the won slot over the slots' weights; false when no slot has weight.
    bool EndValue(const std::vector<TurnTableReward>& slots);
    // The `_index` of the slot a draw r in [0, total weight) lands on; none without weight.
    static std::optional<int> DrawSlot(const std::vector<TurnTableReward>& slots);
    void OnStartTurn();
    void OnStopTurn();
    void TurnEnd();
    float GetCurClockwiseAngle() const;
    float EndAngle() const { return _endAngle; }
    void EndAngle(float value);
    // A spin is under way: its result is recorded and not yet granted, or the wheel still turns.
    bool Spinning() const { return CurState != State::None || is_play; }

    std::string ClassName() const override { return "LuckyTurn"; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

  private:
    // The refusal of a spin on a wheel whose slots are all won.
    static void NoSlotToWin();
    engine::Routine TurnSound();
    float _endAngle = 0;
};
