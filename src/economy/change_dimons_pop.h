// The medal exchange pop-up of the challenge screen: four daily trades of medals for diamonds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class PopupWindow;
class medalUnit;

class ChangeDimonsPop : public engine::Behaviour {
  public:
    // Set in Awake and cleared in OnDestroy, so it is null outside that span and callers must
    // check it.
    static engine::Ref<ChangeDimonsPop> _instence;

    engine::Ref<engine::Image> mask;
    engine::Ref<engine::GameObject> thisLayer, closeButton;
    engine::Ref<engine::Text> Title, medalText;
    // Rows from top to bottom; the position in the list is the trade number passed to each row.
    std::vector<engine::Ref<medalUnit>> medalUnitList;
    // Sits on the root and opens and closes thisLayer together with mask.
    engine::Ref<PopupWindow> popup;

    void ShowThisLayer();
    void SetData();
    void CloseThisLayer();
    void FontLaugSize();

    static ChangeDimonsPop* Build(engine::Transform* canvas);

    std::string ClassName() const override { return "ChangeDimonsPop"; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
