// The rating pop-up: its rate button sends the player to the application's store page and
// remembers that the player rated.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class CommentPop : public engine::Behaviour {
  public:
    static engine::Ref<CommentPop> _instence;
    static constexpr const char* kTemplate = "UI/CommentPop";
    // The store page; a setting of the application with this default.
    static constexpr const char* kDefaultStoreUrl =
        "https://play.google.com/store/apps/details?id=com.tolvio.squadshooter";

    engine::Ref<engine::GameObject> _showLayer;
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::Text> _title, _desText, _commentText;
    engine::Ref<engine::Button> _commentButton;
    std::string _storeUrl = kDefaultStoreUrl;

    // The lobby calls it when it opens; it does not open the pop-up.
    void ShowThisLayer() {}
    void HideThisLayer();
    void OnCommentButton();
    // Makes the mask's button clickable again.
    void SetButtonTrue();

    // The pop-up's widget tree, hidden: CommentPop / Mask, Body / Title, Describe,
    // CommentButton / Comment.
    static engine::GameObject* Build(engine::Transform* parent);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
