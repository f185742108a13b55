// The chest tab of the lobby: one row per chest held (free ones, four running timers, the rest
// waiting), the button that hands out acceleration props under the daily limits and the
// prop's info bubble; refreshed every second while shown.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class RowList;
class ScollListener;

class ChestBoxLayer : public engine::Behaviour {
  public:
    static engine::Ref<ChestBoxLayer> _shardinstence;
    static ChestBoxLayer* _instenc() { return _shardinstence.Get(); }
    static constexpr const char* kController = "Anim/UI/ChestBoxLayer";
    // Paid chests whose timers run: the four added first.
    static constexpr int kTimerSlots = 4;

    engine::Ref<engine::Text> _titleText, _reduceText, _reduceTimeText, _propNumber, _propDesText,
        _refreshTime;
    engine::Ref<engine::Button> _reduceButton, _propButton, _maskButton;
    std::string _ClickSpriteYes = "UI/Box/加速可用", _ClickSpriteNo = "UI/Box/加速不可用";
    engine::Ref<engine::Image> _propDesImage, _buttonMask, _adImage;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<RowList> _unitList;  // the rows under _parent, fitted to the chests held
    engine::Ref<engine::Scrollbar> _scrollBar;
    engine::Ref<ScollListener> _snap;
    engine::Ref<engine::Animator> animScale;
    bool _is_aniScale = true;
    bool is_updata = true;
    bool close_ie = false;

    // Builds the panel into the chest page.
    static ChestBoxLayer* Build(engine::Transform* page);

    void ShowThisLayer();
    void HideThisLayer();
    void SetData();
    void GetText();
    void FontLaugSize();
    int GetFreeChestNumber();
    void SetAllUnitButton(bool is_true, bool is_useDimonsButton);
    void OpenIE();
    void CloseIE();
    void GetProButton();
    void OnPropButton();
    void ReduceTimeButton();
    void RefreshiTime();
    // The snap's step count for the rows in use.
    int SnapSteps() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Refresh();
    void SetAccelerationButton();
    // One acceleration prop handed out, its cool-down started.
    void GrantAcceleration();
    bool bubbleBusy_ = false;
};
