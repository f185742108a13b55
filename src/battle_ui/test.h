// The debug button panel: shows or hides its buttons, drives the developer camera's held
// buttons and toggles the blood-effect setting.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class Test : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> testButtonRoot;

    void DisplayButton();
    void CloseButton();
    void Button1();
    void Button1_1();
    void Button2();
    void Button2_1();
    void Button3();
    void Button3_1();
    void Button4();
    void Button4_1();
    void Button5();
    void Button5_1();
    void Button6();
    void Button6_1();
    void Button7();
    void Button8();
    void Button9();
};
