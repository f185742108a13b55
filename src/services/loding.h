// The boot scene's loader: hands over to the lobby scene at once and reports the start.
#pragma once

#include "engine/core/behaviour.h"

class Loding : public engine::Behaviour {
  public:
    static constexpr const char* kLobbyScene = "UIScenes";

  protected:
    void OnEnable() override;
};
