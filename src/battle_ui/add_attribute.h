// The team attribute bonus pop-up: a free 5 % bonus on a random squad attribute when it opens,
// a further 20 % for a rewarded video, and the two bonus icons on the battle screen.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Animator;
}

class AddAttribute : public engine::Behaviour {
  public:
    static engine::Ref<AddAttribute> _intance;
    static constexpr const char* kVideoType = "BuffADD";
    // Game seconds from the battle screen's opening to the pop-up: it comes once the
    // countdown's freeze has ended.
    static constexpr float kOpenDelay = 0.5f;

    int rang_attribute = 0;
    bool is_open_addattribute = false;
    bool is_AD_true = false;
    engine::Ref<engine::GameObject> mask_plane, addAttribute_AD_plane, addAttribute_sure_plane,
        addAttribute_icon_plane;
    engine::Ref<engine::Animator> anim;  // the battle screen's animator

    void OpenAddAttributeAD();
    // The "更多奖励" button: the bonus video.
    void OpenAddAttributeSure();
    // The video was shown through: the 20 % bonus on another rolled attribute.
    void ADAddAttributeSureCallBack();
    void CloseAddAttribute();
    void CloseAddAttributeEnd();
    void ButtonScale(engine::GameObject* pressed);
    void SetData(bool is_init);

    ENGINE_METHODS(AddAttribute, Behaviour, ENGINE_METHOD(AddAttribute, OpenAddAttributeAD),
                   ENGINE_METHOD(AddAttribute, CloseAddAttributeEnd))

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void ShowIcon(const char* name, int kind, const char* value);
};
