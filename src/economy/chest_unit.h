// One row of the chest panel: a chest held, with the buttons that open it free, for diamonds, or
// bring it nearer with an acceleration prop, by the row's kind (free, timer slot, waiting).
#pragma once

#include <memory>

#include "economy/chest_save_data.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class ChestUnit : public engine::Behaviour {
  public:
    static constexpr const char* kController = "Anim/UI/ChestUnit";
    // Row kinds.
    static constexpr int kFree = 0, kTimerSlot = 1, kWaiting = 2;

    engine::Ref<engine::Text> _name, _timeText, _freeText, _useDimondsText, _useDimondsNumber,
        _usePropText, _usePropNumber, _noTimeText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _freeButton, _useDimonsButton, _usePropButton;
    engine::Ref<engine::GameObject> _noFreeObj, pariticObj;
    std::string _spButtonYes = "UI/Box/按钮可用", _spButtonNo = "UI/Box/按钮不可用";
    engine::Ref<engine::Animator> anim, anim1;
    bool is_refreshTime = true;
    std::shared_ptr<ChestSaveData> _chestData;
    int kind = kFree;

    static engine::GameObject* Build(engine::Transform* parent);

    void SetDataByData(std::shared_ptr<ChestSaveData> chestData, int type);
    // The chest's display number: its grade's id (1001 to 1004) for every upgraded form.
    static int GetDataNumber(int id);
    void OnFreeButton();
    void OnUseButton();
    void OnUsePropButton();
    void FreeButtonOK();
    void UseButtonOK();
    void UsePropButtonOK();
    // After an opening: the panel's refresh starts again.
    void ChestBoxData();

    std::string ClassName() const override { return "ChestUnit"; }
    ENGINE_METHODS(ChestUnit, Behaviour, ENGINE_METHOD(ChestUnit, ChestBoxData))

  protected:
    void Start() override;

  private:
    // Opens the row's chest, paying `price` (0 for a free one), and plays the opening.
    void Open(engine::Button* pressed, bool byDiamonds);
    static bool OpeningShows();
};
