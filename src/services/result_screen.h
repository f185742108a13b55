// The shared part of the result screens: the rolling figures and their count-up sound, the
// shimmer of the better-reward button, the once-only better reward behind a rewarded video, and
// the way back to the lobby. Each result screen derives from it and says what its rolls do
// when they end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/roll.h"

class ResultScreen : public engine::Behaviour {
  public:
    std::map<RollType, Roll> rolls;  // the running rolls by kind
    engine::Ref<engine::Image> streamer_effect;
    bool is_StreamerAnimation = false;
    float temp = 1;
    float difference = 0;
    float wait_Scroll = 0.016f;  // seconds between two passes of a roll
    bool is_LookAD = false;      // a better-reward request is running or has paid

    // Asks for a rewarded video: true when asked; `granted` or `failed` is called once.
    using VideoRequest =
        std::function<bool(std::function<void()> granted, std::function<void()> failed)>;

    // The final text of a roll: the short number form, " +" before picked-up coins.
    static std::string FinalText(const Roll& roll);

  protected:
    void Update() override;

    // The looping count-up sound.
    static void StartCountSound();
    static void StopCountSound();
    // A roll of `number` on `text` (run time 1 s), entered in the map under its kind.
    void StartRoll(RollType type, const engine::Ref<engine::Text>& text, int64_t number);
    // Hooks of one roll: before its first pass, and after its run time, before its final text.
    virtual void OnRollStarted(const Roll& /*roll*/) {}
    virtual void OnRollEnded(const Roll& /*roll*/) {}
    // Whether a roll's end stops the count-up sound.
    virtual bool RollEndStopsCount(RollType /*type*/) const { return true; }

    // The shimmer on the better-reward button's image, on its own copy of the material.
    void InitStreamer(engine::GameObject* button);
    // The better reward, once: ignored while a request runs or after it paid; a refused or
    // failed video frees the button for another try.
    void AskBetterReward(const VideoRequest& request, std::function<void()> grant);
    // Small-button sound and press bounce on `pressed`, the rolls and the count-up sound stopped,
    // every routine of the screen ended; then the lobby scene.
    void LeaveToLobby(engine::GameObject* pressed);
    // The rolls emptied and the count-up sound stopped (leaving the screen in any way).
    void StopRolls();

  private:
    engine::Routine NumericalScroll(RollType type);
};
