/*
 * Builds one row of the chest panel in code and runs its three ways of bringing a chest to its
 * opening. SetDataByData chooses the row's look from its kind and the chest's timer, and is called
 * again to redraw it. A tap passes a guard in its On… handler, then goes to the matching …OK
 * method. Free and diamond taps meet in Open, which halts the panel's refresh, takes the awards
 * from ChestDataManage and lets ChestBoxData restart the refresh 0.8 seconds later. A prop tap
 * moves the ready time instead, and is_refreshTime holds the time label still until it has faded
 * out.
 */
#include "economy/chest_unit.h"

#include "data/player_data_manage.h"
#include "economy/chest_box_layer.h"
#include "economy/chest_box_open.h"
#include "economy/chest_data_manage.h"
#include "economy/economy_screen_kit.h"
#include "engine/log/debug.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_widgets.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

namespace {
// The prop type for both the balance check and the spending; the two have to use the same number.
constexpr int kAccelerationProp = 3;

engine::Text* Caption(engine::Button* b, const std::string& name, engine::Vector2 pos = {0, 0}) {
    return Label(name, b->GetTransform(), {200, 50}, pos);
}
}  // namespace

// The component is added before most widgets exist, so that each can be stored in its field as it
// is made. The return value is the row's object, not the ChestUnit on it.
engine::GameObject* ChestUnit::Build(engine::Transform* parent) {
    auto* row = Panel("ChestUnit", parent, {960, 220});
    engine::Transform* r = row->GetTransform();
    auto* icon = Panel("_icon", r, {160, 160}, {-360, 0});
    icon->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* u = row->AddComponent<ChestUnit>();
    u->_icon = icon->GetComponent<engine::Image>();
    u->_name = Label("_name", r, {360, 60}, {-60, 60});
    u->_timeText = Label("_timeText", r, {240, 60}, {-60, -40});
    u->_noTimeText = Label("_noTimeText", r, {300, 60}, {250, 0});
    engine::Button* free = ButtonWidget("_freeButton", r, {260, 110}, {300, 0});
    u->_freeButton = free;
    u->_freeText = Caption(free, "_freeText");
    auto* group = Rect("_noFreeObj", r, {420, 200}, {250, 0});
    u->_noFreeObj = group;
    engine::Button* dia =
        ButtonWidget("_useDimonsButton", group->GetTransform(), {200, 90}, {-105, 0});
    u->_useDimonsButton = dia;
    u->_useDimondsText = Caption(dia, "_useDimondsText", {0, 20});
    u->_useDimondsNumber = Caption(dia, "_useDimondsNumber", {0, -20});
    engine::Button* prop =
        ButtonWidget("_usePropButton", group->GetTransform(), {200, 90}, {105, 0});
    u->_usePropButton = prop;
    u->_usePropText = Caption(prop, "_usePropText", {0, 20});
    u->_usePropNumber = Caption(prop, "_usePropNumber", {0, -20});
    // anim1's object is a child of this one, so switching this object shows or hides both
    // animations. It stays off until UsePropButtonOK turns it on.
    auto* fx = Rect("pariticObj", r, {200, 200}, {-360, 0});
    u->anim = fx->AddComponent<engine::Animator>();
    u->anim->SetController(kController);
    auto* fx1 = Rect("FX_xx_01", fx->GetTransform(), {200, 200});
    u->anim1 = fx1->AddComponent<engine::Animator>();
    u->anim1->SetController(kController);
    fx->SetActive(false);
    u->pariticObj = fx;
    return row;
}

void ChestUnit::Start() {
    engine::Ref<ChestUnit> self(this);
    // A button that is not set gets neither a handler nor a highlight. The handler holds a Ref and
    // tests it at the tap instead of relying on a bare pointer to the row.
    auto bind = [&](const engine::Ref<engine::Button>& b, void (ChestUnit::*handler)()) {
        if (!b) return;
        b->OnClick().Subscribe(
            [self, handler] {
                if (self) (self.Get()->*handler)();
            },
            this);
        Highlight(b->GetGameObject(), true);
    };
    bind(_freeButton, &ChestUnit::OnFreeButton);
    bind(_useDimonsButton, &ChestUnit::OnUseButton);
    bind(_usePropButton, &ChestUnit::OnUsePropButton);
}

// Tested from the highest range down, because an id above 6000 would pass the lower tests as well.
// 2003 gives 1003, 4001 gives 1001 and 6002 gives 1002; an id up to 2000 comes back unchanged.
int ChestUnit::GetDataNumber(int id) {
    if (id > 6000) return id - 5000;
    if (id > 5000) return id - 4000;
    if (id > 4000) return id - 3000;
    if (id > 3000) return id - 2000;
    if (id > 2000) return id - 1000;
    return id;
}

void ChestUnit::SetDataByData(std::shared_ptr<ChestSaveData> chestData, int type) {
    _chestData = std::move(chestData);
    kind = type;
    // Without data the row switches itself off, and nothing later in this method switches it on
    // again.
    if (!_chestData) {
        engine::Debug::LogError("宝箱没有id，数据是空的,其他地方死了");
        GetGameObject()->SetActive(false);
        return;
    }
    const int d = GetDataNumber(_chestData->_chest_id);
    // Pictures are numbered from the display number less 1000: chest 3002 has display number 1002
    // and shows "UI/Box/2".
    if (_icon) _icon->SetSprite("UI/Box/" + std::to_string(d - 1000));
    const std::string key = "宝箱" + std::to_string(d) + "名称";
    // While the text table is still loading this answers false, so the row stays visible with the
    // key as its name and is not hidden by mistake.
    if (TextMissing("宝箱名", key)) {
        engine::Debug::LogError("宝箱名称缺失: chest " + std::to_string(_chestData->_chest_id));
        GetGameObject()->SetActive(false);
        return;
    }
    if (_name) _name->SetText(Text("宝箱名", key));
    if (_freeText) _freeText->SetText(UI("FreeOpenBox"));
    if (_useDimondsText) _useDimondsText->SetText(UI("FreeOpen"));
    if (_usePropText) _usePropText->SetText(UI("AccelerationNow"));
    if (_noTimeText) _noTimeText->SetText(UI("BoxWaiting"));
    // Open hides the icon once a chest has been taken, so a row that is filled again has to bring
    // it back.
    if (_icon) _icon->GetGameObject()->SetActive(true);

    auto show = [](const auto& w, bool on) {
        if (w) w->GetGameObject()->SetActive(on);
    };
    // A timer slot whose time has run out looks like a free chest, though its kind stays
    // kTimerSlot. A waiting chest never gets this look, whatever its ready time.
    const bool freeLook = type == kFree || (type == kTimerSlot && _chestData->IsOverdue());
    if (freeLook || type == kWaiting) {
        show(_freeButton, freeLook);
        show(_noTimeText, !freeLook);
        Show(_noFreeObj, false);
        show(_timeText, false);
        return;
    }
    show(_freeButton, false);
    show(_noTimeText, false);
    Show(_noFreeObj, true);
    show(_timeText, true);
    // Skipped while a used prop's fade-out runs, so the label does not jump to the shorter time
    // before it has vanished.
    if (is_refreshTime && _timeText) _timeText->SetText(SpanText(_chestData->RemainingTime()));
    // With no manager the price shows as 0 and the button looks affordable, but OnUseButton then
    // returns before doing anything.
    const int price = ChestDataManage::_instance
                          ? ChestDataManage::_instance->GetReceiveDiamond(_chestData->once_id)
                          : 0;
    if (_useDimondsNumber) _useDimondsNumber->SetText(std::to_string(price));
    const bool pay = Diamonds() >= price;
    SetButton(_useDimonsButton.Get(), pay, pay ? _spButtonYes : _spButtonNo);
    if (_useDimondsText) _useDimondsText->SetColor(pay ? Rgb(192, 53, 70) : Rgb(224, 227, 218));
    const bool prop = Props(kAccelerationProp) >= 1;
    SetButton(_usePropButton.Get(), prop, prop ? _spButtonYes : _spButtonNo);
    if (_usePropText) _usePropText->SetColor(prop ? Rgb(192, 53, 70) : Rgb(82, 74, 77));
}

bool ChestUnit::OpeningShows() {
    ChestBoxOpen* open = ChestBoxOpen::_instence();
    return open && open->IsShowing();
}

void ChestUnit::OnFreeButton() {
    if (OpeningShows()) return;
    Play(EffectSoundType::SmallButton);
    FreeButtonOK();
}

void ChestUnit::OnUseButton() {
    if (OpeningShows() || !_chestData || !ChestDataManage::_instance) return;
    // The price and balance are asked for again at the tap, because the button's look dates from
    // the last redraw. Too few diamonds ends the tap without a sound.
    if (Diamonds() < ChestDataManage::_instance->GetReceiveDiamond(_chestData->once_id)) return;
    Play(EffectSoundType::SmallButton);
    UseButtonOK();
}

void ChestUnit::OnUsePropButton() {
    if (Props(kAccelerationProp) < 1) return;
    Play(EffectSoundType::SmallButton);
    UsePropButtonOK();
}

void ChestUnit::FreeButtonOK() {
    Open(_freeButton.Get(), false);
}

void ChestUnit::UseButtonOK() {
    Open(_useDimonsButton.Get(), true);
}

// The flag byDiamonds chooses only the analytics events. Nothing is charged in this method itself,
// and both kinds of opening go through the same ReceiveAwards call.
void ChestUnit::Open(engine::Button* pressed, bool byDiamonds) {
    ChestDataManage* chests = ChestDataManage::_instance.Get();
    // A row still showing a chest opened a moment ago opens nothing.
    if (!_chestData || !chests || !chests->Find(_chestData->once_id)) return;
    Play(EffectSoundType::SmallButton);
    ChestBoxLayer* layer = ChestBoxLayer::_instenc();
    if (layer) {
        layer->CloseIE();
        layer->close_ie = true;
    }
    // The id and price are read before ReceiveAwards, since an opened chest can no longer be found
    // in the manager and the price is still needed for the event below.
    const int64_t onceId = _chestData->once_id;
    const int price = chests->GetReceiveDiamond(onceId);
    std::vector<int> fragments = chests->ReceiveAwards(onceId);
    // The returned list does not tell success from refusal; the chest being gone from the manager
    // does.
    if (chests->Find(onceId)) {
        // Not opened (its price could not be paid): the panel goes on as it was.
        if (layer) {
            layer->close_ie = false;
            layer->OpenIE();
        }
        return;
    }
    // The row's shared pointer keeps the chest's data alive here, although the manager no longer
    // holds the chest.
    const int d = GetDataNumber(_chestData->_chest_id);
    if (ChestBoxOpen* open = ChestBoxOpen::_instence())
        open->ShowThisLayer(fragments,
                            _icon ? _icon->GetTransform()->Position() : engine::Vector3{}, d - 1000,
                            0.78f);
    if (_icon) _icon->GetGameObject()->SetActive(false);
    // The method is named by a string, which has to match the entry in the header's ENGINE_METHODS
    // list.
    Invoke("ChestBoxData", 0.8f);
    ButtonScale(pressed ? pressed->GetGameObject() : nullptr);
    if (byDiamonds) {
        LogEvent("Open_Chest", {{"Open_Chest", "1"}});
        LogEvent("Open_Chest", {{"Open_Chest_2", std::to_string(price)}});
    } else {
        LogEvent("Free_Chest", {{"Free_Chest", "1"}});
    }
}

void ChestUnit::ChestBoxData() {
    if (ChestBoxLayer* layer = ChestBoxLayer::_instenc()) {
        layer->close_ie = false;
        layer->OpenIE();
    }
}

void ChestUnit::UsePropButtonOK() {
    if (!_chestData) return;
    Play(EffectSoundType::SmallButton);
    // Both buttons go off for the length of the animation and come back in the last callback,
    // unless SetDataByData sets them sooner during a redraw.
    if (_useDimonsButton) _useDimonsButton->SetInteractable(false);
    if (_usePropButton) _usePropButton->SetInteractable(false);
    is_refreshTime = false;
    ButtonScale(_usePropButton ? _usePropButton->GetGameObject() : nullptr);
    if (PlayerDataManage::_instance)
        PlayerDataManage::_instance->ChangePropNumber(kAccelerationProp, -1);
    // The new ready time counts at once; only the label lags behind, until the first callback
    // below.
    _chestData->ReduceTime();
    Show(pariticObj, true);
    if (anim) anim->Play("fx_ui_kbx_sg", 0, 0);
    if (anim1) anim1->Play("FX_xx_01", 0, 0);
    if (!_timeText) return;
    engine::Ref<ChestUnit> self(this);
    // The label fades out for 0.75 seconds, the callback lets the time be written again and
    // redraws the panel while the label is invisible, and the new time fades in until 1.5 seconds.
    // The last callback then ends the effect.
    engine::Sequence seq = engine::Tweens::MakeSequence();
    seq.Append(engine::Tweens::Fade(_timeText.Get(), 0, 0.75f));
    seq.AppendCallback([self] {
        if (!self) return;
        self->is_refreshTime = true;
        if (ChestBoxLayer* layer = ChestBoxLayer::_instenc()) layer->SetData();
    });
    seq.Append(engine::Tweens::Fade(_timeText.Get(), 1, 0.75f));
    seq.AppendCallback([self] {
        if (!self) return;
        if (self->_useDimonsButton) self->_useDimonsButton->SetInteractable(true);
        if (self->_usePropButton) self->_usePropButton->SetInteractable(true);
        Show(self->pariticObj, false);
    });
    seq.SetTarget(this);
}
