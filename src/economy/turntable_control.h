// The roulette panel: the six slots of the wheel, the spin buttons (a free spin by video, or a
// paid one), the countdown to the daily refresh and the reward shown after a spin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/turn_table_reward.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class TurntableControl : public engine::Behaviour {
  public:
    static engine::Ref<TurntableControl> _inatance;
    static constexpr const char* kController = "Anim/UI/TurntableControl";
    static constexpr int kSlots = 6;

    // The panel shown while open (its open and close looks).
    engine::Ref<engine::GameObject> plane;
    engine::Ref<engine::Animator> anim;  // "OpenTurntablePlane", "CloseTurntablePlane"
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> zhidan_palne;
    engine::Ref<engine::GameObject> startrun_AD_button, startrun_Diamond_button;
    engine::Ref<engine::Text> timer_text;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::Image> notSatisfied_plane;
    float _surplus_timer = 0;
    bool isopen_turntable = false;
    std::vector<engine::Ref<engine::GameObject>> Reward_List;
    std::vector<TurnTableReward> turnTableRewards;
    TurnTableReward turntable_data;
    int _pay_type = 0;
    int diamond_Number = 0;
    int free_time = 0;

    void OpenTurntablePlane(engine::GameObject* pressed = nullptr);
    void CloseTurntablePlane();
    void PersonalInformation() { CloseTurntablePlane(); }
    void OpenEndAnimal();
    void SetData();
    void SetTurnTableData(const TurnTableReward& slot);
    void SetOpenTurnState(int free, int64_t price);
    static std::string GetTypeDescribe(const TurnTableReward& slot);
    void OpenTurn(const TurnTableReward& slot);
    void CloseTurn();
    void GetRewardAnimal();
    void GemInadequateAnimal();
    void CloseTurnTableEffect();
    void OpenTurnTableEffect();

    static TurntableControl* Build(engine::Transform* canvas);

    std::string ClassName() const override { return "TurntableControl"; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine UpdataTime();
    // Shows and plays the slot's effect for a quality-3 slot not yet won, hides it otherwise.
    static void SlotEffect(const TurnTableReward& slot, bool allowed);
};
