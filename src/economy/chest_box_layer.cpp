/*
 * Runs the chest page: a list of free, timed and waiting chests, and a button that grants
 * acceleration props. While the page is open, the Refresh coroutine calls SetData once a second,
 * which updates the chest data, rebinds the rows and redraws the button; ShowThisLayer starts it
 * and HideThisLayer stops it. Props come from GetProButton, at first free and then for a rewarded
 * video, and GrantAcceleration records each one and starts the cool-down. The daily count and
 * cool-down time live in the player's saved profile, so the button is derived from there on each
 * refresh.
 */
#include "economy/chest_box_layer.h"

#include <algorithm>

#include "data/device_language.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "economy/chest_data_manage.h"
#include "economy/chest_unit.h"
#include "economy/economy_clock.h"
#include "economy/economy_screen_kit.h"
#include "economy/get_reward_node.h"
#include "engine/time/clock.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_widgets.h"
#include "platform/rewarded_video_request.h"
#include "services/row_list.h"
#include "services/scoll_listener.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

engine::Ref<ChestBoxLayer> ChestBoxLayer::_shardinstence;

namespace {
constexpr int kAccelerationProp = 3;
constexpr int kFreeAccelerations = 2;  // a day, before the video ones
// The saved count n is the number of props already taken: 0 and 1 are free, 2 to 6 cost a video
// each, and from 7 on the button is closed.
constexpr int kLastAcceleration = 6;   // n from 2 to 6: one per video
constexpr int kCoolDownMinutes = 5;

// Points straight into the manager's save data, so writes through it change the live profile. Null
// when there is no manager.
PlayerSaveData* Profile() {
    return PlayerDataManage::_instance ? &PlayerDataManage::_instance->_save_data : nullptr;
}
}  // namespace

ChestBoxLayer* ChestBoxLayer::Build(engine::Transform* page) {
    auto* root = Rect("ChestBoxLayer", page, {1080, 1920});
    engine::Transform* r = root->GetTransform();
    auto* p = root->AddComponent<ChestBoxLayer>();
    p->_titleText = Label("_titleText", r, {600, 90}, {0, 760});

    // The list: a clipped view whose content holds the rows, with its scrollbar and snap.
    auto* view = Panel("ChestList", r, {980, 1100}, {0, 80});
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = engine::RectTransform::Of(Rect("Content", view->GetTransform(), {980, 0}));
    // Anchors and pivot at the top centre keep the first row in place while the content grows
    // downwards.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    auto* list = content->GetGameObject()->AddComponent<RowList>();
    list->unit = engine::Resources::MakePrefab("ChestUnit", ChestUnit::Build);
    list->spacing = 10;
    auto* bar = Panel("_scrollBar", r, {20, 1100}, {500, 80})->AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    auto* snap = view->AddComponent<ScollListener>();
    engine::Ref<ChestBoxLayer> self(p);
    // The step count is asked for through a callback because the number of chests changes while
    // the page lives.
    snap->steps = [self] { return self ? self->SnapSteps() : 0; };
    p->_parent = content;
    p->_unitList = list;
    p->_scrollBar = bar;
    p->_snap = snap;

    engine::Button* reduce = ButtonWidget("_reduceButton", r, {360, 130}, {-220, -600});
    engine::Transform* rb = reduce->GetTransform();
    p->_reduceButton = reduce;
    p->_reduceText = Label("_reduceText", rb, {300, 50}, {0, 20});
    p->_reduceTimeText = Label("_reduceTimeText", rb, {200, 40}, {0, -30});
    p->_adImage = Panel("_adImage", rb, {50, 50}, {-150, 40})->GetComponent<engine::Image>();
    p->_adImage->SetRaycastTarget(false);
    // Lies over the acceleration button and carries the countdown; SetAccelerationButton shows it
    // only during the cool-down.
    auto* cover = Panel("_buttonMask", rb, {360, 130});
    p->_buttonMask = cover->GetComponent<engine::Image>();
    p->_refreshTime = Label("_refreshTime", cover->GetTransform(), {200, 50});
    cover->SetActive(false);
    p->animScale = reduce->GetGameObject()->AddComponent<engine::Animator>();
    p->animScale->SetController(kController);
    engine::Button* prop = ButtonWidget("_propButton", r, {130, 130}, {220, -600});
    p->_propButton = prop;
    p->_propNumber = Label("_propNumber", prop->GetTransform(), {120, 40}, {0, -50});
    // A transparent button as large as the page. It is active while the prop's description bubble
    // is open, so that a tap elsewhere closes the bubble.
    engine::Button* mask = ButtonWidget("_maskButton", r, {1080, 1920});
    mask->GetComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    mask->GetGameObject()->SetActive(false);
    p->_maskButton = mask;
    auto* bubble = Panel("_propDesImage", r, {500, 200}, {220, -420});
    p->_propDesImage = bubble->GetComponent<engine::Image>();
    p->_propDesText = Label("_propDesText", bubble->GetTransform(), {460, 160});
    bubble->SetActive(false);
    return p;
}

void ChestBoxLayer::Awake() {
    InstanceField::Publish(_shardinstence, this);
}

void ChestBoxLayer::OnDestroy() {
    InstanceField::Clear(_shardinstence, this);
}

void ChestBoxLayer::Start() {
    GetText();
    FontLaugSize();
    engine::Ref<ChestBoxLayer> self(this);
    if (_reduceButton) {
        _reduceButton->OnClick().Subscribe(
            [self] {
                if (self) self->GetProButton();
            },
            this);
        Highlight(_reduceButton->GetGameObject(), false);
    }
    // The prop button and the page-wide mask share this handler, since OnPropButton works as a
    // toggle.
    auto bubble = [self] {
        if (self) self->OnPropButton();
    };
    if (_propButton) {
        _propButton->OnClick().Subscribe(bubble, this);
        Highlight(_propButton->GetGameObject(), false);
    }
    if (_maskButton) _maskButton->OnClick().Subscribe(bubble, this);
    if (ChestDataManage::_instance) ChestDataManage::_instance->UpdateChestList();
}

void ChestBoxLayer::GetText() {
    if (_titleText) _titleText->SetText(UI("ChestTitle"));
    if (_reduceText) _reduceText->SetText(UI("GetAcceleration"));
    if (_propDesText) _propDesText->SetText(UI("AccelerationDes"));
}

// Longer translations get a smaller font: 22 or 20 in place of 25. Without a text config the
// language counts as English, giving 25.
void ChestBoxLayer::FontLaugSize() {
    if (!_reduceText) return;
    const DeviceLanguage lang = ReadTextConfig::_instance
                                    ? ReadTextConfig::_instance->SystemLanguage
                                    : DeviceLanguage::English;
    int size = 25;
    if (lang == DeviceLanguage::German || lang == DeviceLanguage::Italian ||
        lang == DeviceLanguage::Korean)
        size = 22;
    else if (lang == DeviceLanguage::French || lang == DeviceLanguage::Japanese)
        size = 20;
    _reduceText->SetFontSize(size);
}

void ChestBoxLayer::ShowThisLayer() {
    LogEvent("AD_BoxUI_Open", {{"AD_BoxUI_Open", "AD_BoxUI_Open"}});
    SetData();
    // Both flags must be set before the coroutine starts: Refresh skips its loop when close_ie is
    // true and leaves it after one pass when is_updata is false.
    is_updata = true;
    close_ie = false;
    OpenIE();
    if (_unitList) _unitList->ScrollToTop();
    // A bubble left open from the last visit is closed at once, without the tween, along with its
    // mask.
    if (_propDesImage && _propDesImage->GetGameObject()->ActiveSelf()) {
        _propDesImage->GetGameObject()->SetActive(false);
        if (_maskButton) _maskButton->GetGameObject()->SetActive(false);
    }
}

void ChestBoxLayer::HideThisLayer() {
    is_updata = false;
    CloseIE();
}

void ChestBoxLayer::OpenIE() {
    // The name given here is the one CloseIE stops by, so the two strings must stay the same.
    StartCoroutine("Refresh", Refresh());
}

void ChestBoxLayer::CloseIE() {
    StopCoroutine("Refresh");
}

engine::Routine ChestBoxLayer::Refresh() {
    // Lets the button's pulse start once more on each opening; SetAccelerationButton clears the
    // flag when it does.
    _is_aniScale = true;
    while (!close_ie) {
        // Data comes before the countdown text, so the cover is already shown or hidden when
        // RefreshiTime writes on it.
        SetData();
        if (!is_updata) break;
        RefreshiTime();
        co_await engine::WaitForSeconds{1};
    }
}

int ChestBoxLayer::SnapSteps() const {
    const int n = _unitList ? _unitList->Count() : 0;
    // Half the rows, rounded up, less two: seven chests give 4 - 2 = 2, three or four give 0, and
    // shorter lists go below zero.
    return (n + 1) / 2 - 2;
}

void ChestBoxLayer::SetData() {
    ChestDataManage* chests = ChestDataManage::_instance.Get();
    if (!chests || !_unitList) return;
    // Brings the manager's lists up to date before they are copied; the row kinds below depend on
    // their sizes.
    chests->UpdateChestList();
    std::vector<ChestDataManage::Entry> shown = chests->_free_chest;
    shown.insert(shown.end(), chests->_pay_chest.begin(), chests->_pay_chest.end());
    const int freeCount = static_cast<int>(chests->_free_chest.size());
    _unitList->Fit(static_cast<int>(shown.size()));
    // Position decides the kind. With two free chests, rows 0 and 1 are free, the next kTimerSlots
    // rows are timer slots and the rest wait. When a chest leaves the front of the paid list, the
    // next one moves into a slot on the following pass.
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        int kind = ChestUnit::kWaiting;
        if (i < freeCount) {
            kind = ChestUnit::kFree;
        } else if (i < freeCount + kTimerSlots) {
            kind = ChestUnit::kTimerSlot;
            // Reached on every refresh for the same chests, so StarTime has to tolerate repeated
            // calls on a chest whose timer already runs.
            shown[i]->StarTime();
        }
        if (ChestUnit* row = _unitList->Unit<ChestUnit>(i)) row->SetDataByData(shown[i], kind);
    }
    SetAccelerationButton();
    if (_propNumber) _propNumber->SetText("x" + std::to_string(Props(kAccelerationProp)));
}

// Sets the usable look first and then overrides it for the two other states, used up for the day
// and cooling down, so nothing from an earlier state lingers in the text or colour.
void ChestBoxLayer::SetAccelerationButton() {
    PlayerSaveData* profile = Profile();
    if (!_reduceButton || !profile) return;
    const int n = profile->_accelerate_number;
    SetButton(_reduceButton.Get(), true, _ClickSpriteYes);
    if (_reduceText) {
        _reduceText->SetColor(Rgb(234, 71, 98));
        _reduceText->SetText(UI("GetAcceleration"));
    }
    if (_reduceTimeText) _reduceTimeText->GetGameObject()->SetActive(true);
    auto adMark = [&](bool on) {
        if (_adImage) _adImage->GetGameObject()->SetActive(on);
    };
    if (n > kLastAcceleration) {
        adMark(false);
        SetButton(_reduceButton.Get(), false, _ClickSpriteNo);
        if (_reduceText) {
            _reduceText->SetColor(engine::Color::White());
            _reduceText->SetText(UI("Tomorrow"));
        }
        if (animScale) animScale->Play("None", 0);
        if (_reduceTimeText) _reduceTimeText->GetGameObject()->SetActive(false);
        return;
    }
    const bool free = n < kFreeAccelerations;
    adMark(!free);
    // Shows what is left in the current group: n = 0 gives [2/2] and n = 1 [1/2], then the video
    // group runs from [5/5] at n = 2 down to [1/5] at n = 6.
    if (_reduceTimeText)
        _reduceTimeText->SetText(free ? "[" + std::to_string(kFreeAccelerations - n) + "/2]"
                                      : "[" + std::to_string(kLastAcceleration + 1 - n) + "/5]");
    const bool cooling =
        ChestDataManage::_instance && ChestDataManage::_instance->GetAccelerateTime() > 0;
    if (_buttonMask) _buttonMask->GetGameObject()->SetActive(cooling);
    // Must come after SetButton above, which has just enabled the button.
    _reduceButton->SetInteractable(!cooling);
    if (!animScale) return;
    if (cooling) {
        animScale->Play("None", 0);
    } else if (_is_aniScale) {
        animScale->Play("ScaleLoop", 0);
        _is_aniScale = false;
    }
}

void ChestBoxLayer::RefreshiTime() {
    const int t = ChestDataManage::_instance ? ChestDataManage::_instance->GetAccelerateTime() : 0;
    // At zero the old text stays, which does not show because the cover is hidden by then.
    if (t <= 0 || !_refreshTime) return;
    const int m = t / 60, s = t % 60;
    // Pads minutes and seconds to two digits: 65 seconds read 01:05, and 600 is the first value
    // that needs no leading zero for the minutes.
    _refreshTime->SetText(std::string(t < 600 ? "0" : "") + std::to_string(m) + ":" +
                          (s < 10 ? "0" : "") + std::to_string(s));
}

// Counts the chests that can be opened now: all free ones plus the paid ones in timer slots whose
// time is up. Chests behind the slots are left out, as SetData does not start their timers.
int ChestBoxLayer::GetFreeChestNumber() {
    ChestDataManage* chests = ChestDataManage::_instance.Get();
    if (!chests) return 0;
    chests->UpdateChestList();
    int n = static_cast<int>(chests->_free_chest.size());
    // The paid list can be shorter than the number of slots, so the smaller of the two bounds the
    // loop.
    const size_t slots = std::min<size_t>(kTimerSlots, chests->_pay_chest.size());
    for (size_t i = 0; i < slots; ++i) {
        const auto& c = chests->_pay_chest[i];
        // A chest whose timer the panel has not started yet is not ready, whatever the time
        // written when it was added.
        if (c && c->_is_open_time && c->IsOverdue()) ++n;
    }
    return n;
}

// Free buttons follow is_true on each call; the diamond buttons change only when
// is_useDimonsButton is set and otherwise keep their state.
void ChestBoxLayer::SetAllUnitButton(bool is_true, bool is_useDimonsButton) {
    if (!_unitList) return;
    for (int i = 0; i < _unitList->Count(); ++i) {
        ChestUnit* row = _unitList->Unit<ChestUnit>(i);
        if (!row) continue;
        if (row->_freeButton) row->_freeButton->SetInteractable(is_true);
        if (is_useDimonsButton && row->_useDimonsButton)
            row->_useDimonsButton->SetInteractable(is_true);
    }
}

void ChestBoxLayer::GetProButton() {
    PlayerSaveData* profile = Profile();
    // The limit and the cool-down are tested again on the tap, as the button's look is only as
    // fresh as the last SetData.
    if (!profile || profile->_accelerate_number > kLastAcceleration) return;
    // No further prop while the cool-down of the last one runs.
    if (ChestDataManage::_instance && ChestDataManage::_instance->GetAccelerateTime() > 0) return;
    Play(EffectSoundType::SmallButton);
    if (profile->_accelerate_number < kFreeAccelerations) {
        GrantAcceleration();
        return;
    }
    engine::Ref<ChestBoxLayer> self(this);
    // The prop is granted in the callback, not on the tap. The video can outlast the page, hence
    // the check on self.
    RewardedVideoRequest::Request("GetPropButton", [self] {
        if (self) self->GrantAcceleration();
    });
}

void ChestBoxLayer::GrantAcceleration() {
    PlayerSaveData* profile = Profile();
    if (!profile) return;
    // Time and count are written before the prop is added, because that call does the saving; set
    // afterwards, they would miss that save. Going from n = 1 to 2 here makes the next prop cost a
    // video.
    profile->_accelerate_time =
        EconomyClock::Text(engine::Clock::Now().AddMinutes(kCoolDownMinutes));
    profile->_accelerate_number += 1;
    // Adding the prop saves the profile with the two fields above.
    PlayerDataManage::_instance->ChangePropNumber(kAccelerationProp, 1);
    // Redraws at once, so the button is covered by the new cool-down without waiting for the next
    // tick.
    SetData();
    if (GetRewardNode* pop = GetRewardNode::_instence.Get()) pop->ShowThisLayer(6, std::nullopt, 1);
    // A placeholder until the next pass of Refresh writes the real remaining time.
    if (_refreshTime) _refreshTime->SetText("00:00");
}

void ChestBoxLayer::ReduceTimeButton() {
    Play(EffectSoundType::SmallButton);
    engine::Ref<ChestBoxLayer> self(this);
    // The chest time changes only in the callback, while the event below is logged for the request
    // itself, whatever becomes of the video.
    RewardedVideoRequest::Request("ReduceTimeButton", [self] {
        if (!self || !ChestDataManage::_instance) return;
        ChestDataManage::_instance->ChangeChestTime(0);
        ButtonScale(self->_reduceButton ? self->_reduceButton->GetGameObject() : nullptr);
        self->SetData();
    });
    LogEvent("AD_BoxSpeedAD", {{"AD_BoxSpeedAD", "AD_BoxSpeedAD"}});
}

void ChestBoxLayer::OnPropButton() {
    // bubbleBusy_ covers the 0.2 s tween: a second tap would otherwise start the opposite tween on
    // a bubble still moving.
    if (!_propDesImage || !_maskButton || !_propButton || bubbleBusy_) return;
    ButtonScale(_propButton->GetGameObject());
    _maskButton->SetInteractable(false);
    _propButton->SetInteractable(false);
    bubbleBusy_ = true;
    engine::Ref<ChestBoxLayer> self(this);
    engine::GameObject* bubble = _propDesImage->GetGameObject();
    // Read before anything changes and captured by done, so the end of the tween finishes the same
    // direction that was started.
    const bool showing = bubble->ActiveSelf();
    auto done = [self, showing] {
        if (!self) return;
        // The mask goes live only once the bubble is fully open, while on closing it was already
        // switched off when the tween began.
        if (showing)
            self->_propDesImage->GetGameObject()->SetActive(false);
        else
            self->_maskButton->GetGameObject()->SetActive(true);
        self->_maskButton->SetInteractable(true);
        self->_propButton->SetInteractable(true);
        self->bubbleBusy_ = false;
    };
    if (showing) {
        _maskButton->GetGameObject()->SetActive(false);
    } else {
        bubble->SetActive(true);
        // Reset for every opening, since ShowThisLayer may have hidden the bubble at full size,
        // and the growth has to start from nothing.
        bubble->GetTransform()->SetLocalScale({0, 0, 0});
    }
    engine::Tweens::Scale(bubble->GetTransform(), showing ? 0.0f : 1.0f, 0.2f).OnComplete(done);
}
