// The novice guide's overlay: a dimmed background with a button over the whole screen, two
// speaking characters with their dialogue boxes, a box without a character and a drag hint.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_all.h"

class NavalGuide : public engine::Behaviour {
  public:
    static constexpr float animTime = 0.2f;
    static constexpr float moveDes = 50.0f;
    static constexpr const char* kController = "Anim/NavalGuide";

    engine::Ref<engine::GameObject> _thisLayer;
    engine::Ref<engine::GameObject> _chiefObj, _chiefWaiteBg, _chiefVioletBg, _chiefHand;
    engine::Ref<engine::Text> _chiefBBText;
    engine::Ref<engine::GameObject> _jerryObj, _jerryWaiteBg, _jerryBlueBg, _jerryHand;
    engine::Ref<engine::Text> _jerryBBText;
    engine::Ref<engine::GameObject> _noHandObj, _noHandWaiteBg, _noHandGreeBg;
    engine::Ref<engine::Text> _noHandText;
    engine::Ref<engine::GameObject> _8Obj;
    engine::Ref<engine::Text> _8Text;
    engine::Ref<engine::Scrollbar> _scr;
    engine::Ref<engine::Animator> ani;

    // Shows or hides a part; with backshow the background fades in (or out) with it.
    void SetChiefLayerActive(bool show, bool backshow, bool layerAni);
    void SetJerryLayerActive(bool show, bool backshow, bool layerAni);
    void SetNoHandObj(bool show, bool backshow, bool layerAni);
    void Set8Obj(bool show);
    // The drag hint's text, set a moment after the guide first becomes active.
    void ShowDragText();

    ENGINE_METHODS(NavalGuide, Behaviour, ENGINE_METHOD(NavalGuide, ShowDragText))

    // The dimmed background: fades in to 0.8 from opaque black, or out to nothing and hides.
    void SetBackground(bool show);

  protected:
    // Builds the overlay's widget tree under this object (a canvas of its own, on top), with
    // the typewriter that types the dialogue.
    void BuildOverlay();
    void Start() override;

  private:
    struct PartWidgets {
        engine::GameObject* obj;
        engine::GameObject* white;
        engine::GameObject* coloured;
        engine::GameObject* hand;  // none for the box without a character
        engine::Text* text;        // faded out with the box without a character
        engine::Color colour;
        float colouredAlpha;  // the coloured box's alpha when the part comes in
    };
    void SetPart(const PartWidgets& part, bool show, bool backshow, bool layerAni);
    engine::Tween background_;
    bool backgroundIn_ = false;
    void PartIn(const PartWidgets& part);
    void PartOut(const PartWidgets& part);
};
