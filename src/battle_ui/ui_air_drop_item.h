// One air-drop icon on the battle screen: the buff kind, its remaining time, a tip that opens
// and closes, and a flash when another crate of the kind arrives.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

namespace engine {
class Animator;
}

class UIAirDropItem : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> airdrop_icon;
    engine::Ref<engine::Text> timer_text, tip_text;
    engine::Ref<engine::GameObject> timer_parent;
    engine::Ref<engine::Animator> anim;
    int itemBoxType = 0;
    float timer = 0;
    bool is_opentip = false;

    void SetData(int type);
    // Another crate of this kind: flash, refresh, and the tip after 0.2 s. An icon that was
    // closing stays, with the new time.
    void Refresh();
    void OpenTipPlane();
    void WaitOpenTip();
    void CloseEnd();
    bool IsClosing() const { return is_closing_; }

    ENGINE_METHODS(UIAirDropItem, Behaviour, ENGINE_METHOD(UIAirDropItem, WaitOpenTip),
                   ENGINE_METHOD(UIAirDropItem, CloseEnd))

  private:
    engine::Routine TimerRoutine();
    engine::Routine CloseTipCountdown();
    engine::Routine LightAnimal();
    void SetWhite(float v);
    bool is_end_ = false;
    bool is_closing_ = false;
};
