// The lobby's gift windows: the first-gift window (pack 2) and the four-pack window (pack 1),
// handing kind 2 over to the limited-time window; also answers whether the gift buttons show.
#pragma once

#include <string>
#include <vector>

#include "economy/gift_four_unit.h"
#include "economy/gift_unit.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_all.h"

class PopupWindow;

class GiftContoler : public engine::Behaviour {
  public:
    static engine::Ref<GiftContoler> _instence;
    static constexpr const char* kController = "Anim/UI/GiftContoler";

    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> firstNode;
    engine::Ref<engine::CanvasGroup> firstCavas;
    engine::Ref<engine::Text> firstTitle;
    engine::Ref<engine::Button> firstCloseButton, firstRewardbutton;
    engine::Ref<engine::Text> firstRefreshTime;
    std::vector<engine::Ref<GiftUnit>> firstList;
    engine::Ref<engine::GameObject> fourNode;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Scrollbar> _scrollbar;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<GiftFourUnit>> giftFourUnit;
    engine::Ref<engine::Button> leftScrollButton, rightScrollButton;
    int rewardThreeID = 0;
    bool updataIE = false;  // the first-gift countdown runs
    // The two windows' openings and closings over the shared mask.
    engine::Ref<PopupWindow> firstPopup, fourPopup;

    void ShowThisLayer(int type);
    void SetData(int type);
    bool IsShowGiftButton();
    bool isShowFirstButton();
    bool isShowExcessButton();
    void FirstRewardButton();
    void FirstCloseButton();
    void FourCloseButton();
    void CloseFirst();
    void CloseFourExpess();
    void OnLeftScrollButton();
    void OnRightScrollButton();
    void ShowLeftAndRightButton();
    // Takes a four-pack page's pack (its buy button).
    void TakeFourPack(GiftFourUnit* page);
    // The lobby's first-gift and limited-gift buttons follow what is on offer.
    void RefreshLobbyButtons();

    static std::string TimeStr(engine::TimeSpan span);
    static GiftContoler* Build(engine::Transform* canvas);
    // The opening and closing of a gift window (the limited-time window's too): scale 0.7 to 1.1
    // to 1 with a fade in, over a mask dimmed to 0.5; out to scale 0.5.
    static PopupWindow* AddWindowPopup(engine::GameObject* host, engine::GameObject* window,
                                       engine::Image* mask, engine::CanvasGroup* group);

    std::string ClassName() const override { return "GiftContoler"; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine UpdataIE();
    engine::Routine ScrollSetUp(int type);
    void FadeMaskOut();
};
