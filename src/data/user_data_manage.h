// An empty user-data placeholder kept on the services object; nothing uses it.
#pragma once

#include "engine/core/behaviour.h"

class UserDataManage : public engine::Behaviour {
  public:
    static engine::Ref<UserDataManage> _instance;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
