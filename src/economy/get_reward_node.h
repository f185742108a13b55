// The reward pop-up of the lobby: a window with a turning light, the icon and a line naming a
// reward another part has just granted, closed by its confirm button or its mask.
#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class GetRewardNode : public engine::Behaviour {
  public:
    static engine::Ref<GetRewardNode> _instence;
    static constexpr const char* kTemplate = "UI/GetRewardNode";
    static constexpr const char* kController = "Anim/GetRewardNode";

    engine::Ref<engine::Button> mask;
    engine::Ref<engine::GameObject> thisLayer;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardDes;
    engine::Ref<engine::Button> comfirmButton;
    engine::Ref<engine::Text> comfirmText;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> reward_tip_text;
    engine::Ref<engine::Text> sure_button_text;

    // `type` in the item numbering; `rewardDes` none: the line is composed from type and id.
    void ShowThisLayer(int type, std::optional<std::string> rewardDes, int id);
    void CloseThisLayer();
    void GetText();
    void LingtImageRotation();
    // The closing animation's end: the window goes.
    void HideWindow();

    static engine::GameObject* Build(engine::Transform* parent);

    std::string ClassName() const override { return "GetRewardNode"; }
    ENGINE_METHODS(GetRewardNode, Behaviour, ENGINE_METHOD(GetRewardNode, GetText),
                   ENGINE_METHOD(GetRewardNode, LingtImageRotation),
                   ENGINE_METHOD(GetRewardNode, HideWindow))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
