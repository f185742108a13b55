/*
 * Runs the prize wheel's window: it builds the widgets, fills the slots from RouletteDataManger
 * and shows the result of a spin. Opening calls SetData, which copies the slot records, picks the
 * start button and restarts the countdown. The start buttons hand the spin to LuckyTurn. OpenTurn
 * then stores the slot won and raises the touch mask, and CloseTurn grants the reward, shows it,
 * lowers the mask and refills the window. OpenTurn must therefore come before CloseTurn, which
 * reads the stored slot.
 */
#include "economy/turntable_control.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/animation_event.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_chest_data.h"
#include "economy/get_reward_node.h"
#include "economy/lucky_turn.h"
#include "economy/roulette_data_manger.h"
#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_widgets.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

using namespace LobbyWidgets;

engine::Ref<TurntableControl> TurntableControl::_inatance;

namespace {

// Silent when there is no audio manager.
void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}
// Accepts a null object and gives null for it, so callers need only test the result.
engine::Transform* Child(engine::GameObject* go, const char* name) {
    return go ? go->GetTransform()->Find(name) : nullptr;
}
// Does nothing when the child or its text component is absent.
void SetChildText(engine::GameObject* go, const char* name, const std::string& text) {
    if (engine::Transform* t = Child(go, name))
        if (auto* label = t->GetGameObject()->GetComponent<engine::Text>()) label->SetText(text);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The controller sits on the root and only the plane below it is hidden, so the component stays
// active while the window is closed.
TurntableControl* TurntableControl::Build(engine::Transform* canvas) {
    auto* root = Rect("TurntableControl", canvas, {1080, 1920});
    auto* plane = Rect("TurntablePlane", root->GetTransform(), {1080, 1920});
    Panel("Background", plane->GetTransform(), {1080, 1920});
    auto* t = root->AddComponent<TurntableControl>();
    t->anim = root->AddComponent<engine::Animator>();
    t->anim->SetController(kController);
    root->AddComponent<AnimationEvent>();  // the opening's end shows the pointer plane
    t->plane = plane;
    t->closeButton = ButtonWidget("closeButton", plane->GetTransform(), {100, 100}, {450, 800});
    t->zhidan_palne = Rect("zhidan_palne", plane->GetTransform(), {900, 200}, {0, 650});
    auto* wheel = Rect("Wheel", plane->GetTransform(), {800, 800}, {0, 150});
    for (int i = 0; i < kSlots; ++i) {
        // Slot 0 stands at the top (90 degrees) and each further slot is 60 degrees clockwise.
        // Slot 1 is at 30 degrees, about (242, 140) on the radius of 280. A seventh slot would
        // land on slot 0, so the step must change with the number of slots.
        const float a = engine::Mathf::Deg2Rad * (90.0f - 60.0f * i);
        auto* slot = Rect("Reward" + std::to_string(i), wheel->GetTransform(), {160, 160},
                          {280 * std::cos(a), 280 * std::sin(a)});
        // Lets SetTurnTableData fade the icon and the amount together.
        slot->AddComponent<engine::CanvasGroup>();
        // The children "图标", "数量" and "Effect" are later found by these names; renaming one here
        // without changing the lookups makes its update silently stop.
        StillImage("图标", slot->GetTransform(), {110, 110}, {0, 20});
        Label("数量", slot->GetTransform(), {160, 40}, {0, -55});
        auto* effect = engine::GameObject::Create("Effect", slot->GetTransform());
        effect->AddComponent<engine::ParticleSystem>();
        effect->SetActive(false);
        t->Reward_List.emplace_back(slot);
    }
    auto* turn = wheel->AddComponent<LuckyTurn>();
    turn->node = wheel->GetTransform();
    turn->anim = wheel->AddComponent<engine::Animator>();
    turn->anim->SetController(LuckyTurn::kController);
    // Both start buttons occupy the same place; SetOpenTurnState hides one whenever it shows the
    // other.
    auto* ad = ButtonWidget("startrun_AD_button", plane->GetTransform(), {360, 130}, {0, -420});
    Label("文本提示", ad->GetTransform(), {320, 60});
    auto* dia =
        ButtonWidget("startrun_Diamond_button", plane->GetTransform(), {360, 130}, {0, -420});
    Label("数量", dia->GetTransform(), {320, 60});
    t->startrun_AD_button = ad->GetGameObject();
    t->startrun_Diamond_button = dia->GetGameObject();
    t->timer_text = Label("timer_text", plane->GetTransform(), {400, 60}, {0, -560});
    t->notSatisfied_plane =
        StillImage("notSatisfied_plane", plane->GetTransform(), {600, 80}, {0, -380});
    // Over the panel while a spin runs: it takes every touch.
    auto* mask = Panel("mask", plane->GetTransform(), {1080, 1920});
    t->mask = mask;
    mask->SetActive(false);
    engine::Ref<LuckyTurn> spin(turn);
    ad->OnClick().Subscribe(
        [spin, ad] {
            // The pressed button is passed along, so both ways to start share one entry point in
            // LuckyTurn.
            if (spin) spin->TurnRandomValue(ad->GetGameObject());
        },
        turn);
    dia->OnClick().Subscribe(
        [spin, dia] {
            if (spin) spin->TurnRandomValue(dia->GetGameObject());
        },
        turn);
    // Hidden until OpenTurntablePlane shows it.
    plane->SetActive(false);
    return t;
}

void TurntableControl::Awake() {
    InstanceField::Publish(_inatance, this);
    for (auto& slot : Reward_List)
        if (engine::Transform* icon = Child(slot.Get(), "图标"))
            if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
                image->SetMaterial(nullptr);
}

void TurntableControl::OnDestroy() {
    InstanceField::Clear(_inatance, this);
}

void TurntableControl::Start() {
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get()) {
        if (startrun_AD_button) ui->AddTriggersListenerLight(startrun_AD_button.Get(), false);
        if (startrun_Diamond_button)
            ui->AddTriggersListenerLight(startrun_Diamond_button.Get(), false);
    }
    if (closeButton) closeButton->OnClick().Subscribe([this] { CloseTurntablePlane(); }, this);
}

// A press while the window is open is ignored, so the opening animation and the data are not
// started over. The pressed object may be null; then only its scale effect is left out.
void TurntableControl::OpenTurntablePlane(engine::GameObject* pressed) {
    if (isopen_turntable) return;
    isopen_turntable = true;
    Show(plane, true);
    Play(EffectSoundType::SmallButton);
    if (pressed && UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->ButtonScale(pressed);
    SetData();
    if (anim) anim->Play("OpenTurntablePlane", 0);
}

// Does nothing unless the window is open. The pointer plane is hidden too, so the next opening
// starts without it until OpenEndAnimal shows it.
void TurntableControl::CloseTurntablePlane() {
    if (!isopen_turntable) return;
    isopen_turntable = false;
    if (anim) anim->Play("CloseTurntablePlane", 0);
    Play(EffectSoundType::SmallButton);
    Show(zhidan_palne, false);
    Show(plane, false);
}

void TurntableControl::OpenEndAnimal() {
    Show(zhidan_palne, true);
}

// Rebuilds the slot list from nothing, both on opening and after a spin. Without the data manager
// the list stays empty, the wheel's slots are hidden, and the last known price and free count
// remain in use.
void TurntableControl::SetData() {
    turnTableRewards.clear();
    if (RouletteDataManger* data = RouletteDataManger::_instance.Get()) {
        const auto& slots = data->GetTurnTableRewards();
        for (size_t i = 0; i < slots.size(); ++i) {
            TurnTableReward r;
            r._index = static_cast<int>(i);
            r._ID = slots[i].ID;
            r._type = slots[i].type;
            r._weight = slots[i].weight;
            r.quality = slots[i].quality;
            // The stored value has two meanings: for type 5 it is a chest id, otherwise an amount.
            // Type 5 with value 3 gives _box_ID 3 and _number 0; type 2 with value 300 gives
            // _number 300 and _box_ID 0.
            if (r._type == 5)
                r._box_ID = static_cast<int>(slots[i].value);
            else
                r._number = slots[i].value;
            // A record beyond the built slots keeps an empty _obj, and the methods that draw slots
            // skip it.
            if (i < Reward_List.size()) r._obj = Reward_List[i];
            turnTableRewards.push_back(r);
        }
    }
    // Fewer records than slots is logged as an error, but the window still works: the loop below
    // hides the slots left over.
    if (turnTableRewards.size() < Reward_List.size()) engine::Debug::LogError("转盘界面缺少数据");
    for (size_t i = 0; i < Reward_List.size(); ++i) {
        Show(Reward_List[i], i < turnTableRewards.size());
        if (i < turnTableRewards.size()) SetTurnTableData(turnTableRewards[i]);
    }
    if (RouletteDataManger* data = RouletteDataManger::_instance.Get()) {
        diamond_Number = data->GetDiamondNumber();
        free_time = data->GetFreeTime();
    }
    SetOpenTurnState(free_time, diamond_Number);
    // The former countdown is stopped first. SetData runs again after every spin, and each run
    // would otherwise leave one more loop writing the same text.
    StopCoroutine("UpdataTime");
    StartCoroutine("UpdataTime", UpdataTime());
}

// The effect needs the caller's permission, quality 3 and a weight above 0. In every other case it
// is switched off, so calling this again with other data is enough to correct it.
void TurntableControl::SlotEffect(const TurnTableReward& slot, bool allowed) {
    engine::Transform* effect = Child(slot._obj.Get(), "Effect");
    if (!effect) return;
    const bool on = allowed && slot.quality == 3 && slot._weight > 0;
    effect->GetGameObject()->SetActive(on);
    if (auto* ps = effect->GetGameObject()->GetComponent<engine::ParticleSystem>()) {
        if (on)
            ps->Play();
        else
            ps->Stop();
    }
}

void TurntableControl::SetTurnTableData(const TurnTableReward& slot) {
    engine::GameObject* go = slot._obj.Get();
    if (!go) return;
    if (engine::Transform* icon = Child(go, "图标"))
        if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
            if (UIDataManger::_UIDataManger)
                image->SetSprite(
                    UIDataManger::_UIDataManger->GetTypeSprite(slot._type, slot._box_ID));
    SetChildText(go, "数量", GetTypeDescribe(slot));
    // A slot whose weight is 0 or less is faded to 0.2 but stays visible; full opacity is set
    // again when the weight is positive, as the slot object is reused.
    if (auto* group = go->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(slot._weight <= 0 ? 0.2f : 1.0f);
    SlotEffect(slot, true);
}

std::string TurntableControl::GetTypeDescribe(const TurnTableReward& slot) {
    const std::string n = std::to_string(slot._number);
    // These numbers are the wheel's own: 1 is diamonds and 2 is coins, while the task rows draw
    // coins for reward type 1 and diamonds for 2. Don't share one mapping between them.
    switch (slot._type) {
        case 1:
            return "钻石X" + UIDataManger::UnitConversion(static_cast<float>(slot._number));
        case 2:
            return "金币X" + UIDataManger::UnitConversion(static_cast<float>(slot._number));
        case 3:
            return "轰炸X" + n;
        case 4:
            return "减速X" + n;
        case 5: {
            // The name follows the chest's rank in the table, not its id. Ranks 2, 3 and 4 have
            // their own names; any other rank, or 0 when the table is not loaded, reads as the
            // ordinary chest.
            const int rank = ReadChestData::_instance
                                 ? ReadChestData::_instance->GetStructData(slot._box_ID)->Rank
                                 : 0;
            return rank == 2   ? "精美宝箱"
                   : rank == 3 ? "稀有宝箱"
                   : rank == 4 ? "史诗宝箱"
                               : "普通宝箱";
        }
        case 6:
            return "加速卡X" + n;
        case 7:
            return "信号枪X" + n;
        default:
            return "";
    }
}

// Free spins come before paid ones. With none left, _pay_type is 1 and the diamond button carries
// the price; otherwise it is 2 and the free button carries the count, so 2 left reads "免费[2/3]".
// The 3 is fixed text here and must be changed by hand if the daily number changes.
void TurntableControl::SetOpenTurnState(int free, int64_t price) {
    if (free <= 0) {
        _pay_type = 1;
        Show(startrun_AD_button, false);
        Show(startrun_Diamond_button, true);
        SetChildText(startrun_Diamond_button.Get(), "数量",
                     UIDataManger::UnitConversion(static_cast<float>(price)));
        return;
    }
    _pay_type = 2;
    Show(startrun_Diamond_button, false);
    SetChildText(startrun_AD_button.Get(), "文本提示", "免费[" + std::to_string(free) + "/3]");
    const bool ready = PlayerDataManage::_instance && PlayerDataManage::_instance->Getis_need_AD();
    Show(startrun_AD_button, ready);
    if (notSatisfied_plane) notSatisfied_plane->GetGameObject()->SetActive(ready);
}

// Never ends by itself; SetData stops it by name before starting another. The remaining time is
// read anew ten times a second instead of being counted down, so delays between steps don't add
// up.
engine::Routine TurntableControl::UpdataTime() {
    for (;;) {
        const double left =
            RouletteDataManger::_instance ? RouletteDataManger::_instance->RemainingTime() : 0;
        // A negative remainder is shown as zero.
        _surplus_timer = static_cast<float>(std::max(0.0, left));
        if (timer_text) timer_text->SetText(UIDataManger::ToDate(_surplus_timer, 0));
        co_await engine::WaitForSeconds{0.1f};
    }
}

// Lifts the notice from -380 to -312 in 0.2 s, holds it for 0.5 s and lowers it in 0.2 s, 0.9 s in
// all. The last height must equal the one given in Build, or the notice would come to rest
// elsewhere.
void TurntableControl::GemInadequateAnimal() {
    if (!notSatisfied_plane) return;
    engine::Transform* t = notSatisfied_plane->GetTransform();
    engine::Tweens::MakeSequence()
        .Append(engine::Tweens::LocalMoveY(t, -312, 0.2f))
        .AppendInterval(0.5f)
        .Append(engine::Tweens::LocalMoveY(t, -380, 0.2f));
}

void TurntableControl::OpenTurn(const TurnTableReward& slot) {
    engine::Debug::Log("奖励物品为" + std::to_string(slot._index));
    Play(EffectSoundType::SmallButton);
    // Blocks touches until CloseTurn, so neither a second spin nor the close button can be pressed
    // in between.
    Show(mask, true);
    // Kept as a copy, because SetData clears the list that the slot may belong to while the result
    // is still needed by CloseTurn.
    turntable_data = slot;
    if (RouletteDataManger* data = RouletteDataManger::_instance.Get()) {
        data->ProduceRewards(slot._ID, slot._index);
        // Mirrors the split made in SetData: a chest passes its id, any other type its amount.
        data->ChangeRewardNumber(slot._type, slot._type == 5 ? slot._box_ID : slot._number);
    }
}

// The popup reads the stored slot, and SetData comes last so that the slots, price and free count
// reflect the data after the reward was added.
void TurntableControl::CloseTurn() {
    if (RouletteDataManger::_instance) RouletteDataManger::_instance->AddRewardData();
    GetRewardAnimal();
    Show(mask, false);
    SetData();
}

// Shows the slot stored by OpenTurn, with the same wording as on the wheel; without the popup node
// nothing is shown.
void TurntableControl::GetRewardAnimal() {
    if (GetRewardNode* pop = GetRewardNode::_instence.Get())
        pop->ShowThisLayer(turntable_data._type, GetTypeDescribe(turntable_data),
                           turntable_data._box_ID);
}

// Turns off the effects of all slots, whatever their quality. Ignored while the window is closed.
void TurntableControl::CloseTurnTableEffect() {
    if (!isopen_turntable) return;
    for (const auto& slot : turnTableRewards) SlotEffect(slot, false);
}

// Permits the effects again, but SlotEffect repeats its test, so only slots of quality 3 with a
// positive weight light up.
void TurntableControl::OpenTurnTableEffect() {
    if (!isopen_turntable) return;
    for (const auto& slot : turnTableRewards) SlotEffect(slot, true);
}
