/*
 * Runs the battle screen's prop buttons, types 1, 2 and 4. SetData builds one entry per type from
 * the player's stock and ties it to its button, so it has to run before a press. A press spends
 * one prop, rereads the stock and hands the cooldown to GetResidueTime, which redraws the button
 * and starts Countdown. Countdown ends by setting the time to zero, which frees the button if
 * stock is left.
 */
#include "battle_ui/gaming_prop_control.h"

#include <cmath>

#include "battle/lobby_calls.h"
#include "battle/neighbour_calls.h"
#include "battle_ui/battle_ui_services.h"
#include "battle_ui/ui_build.h"
#include "data/player_data_manage.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/item_box_manager.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/ui/ui_all.h"

engine::Ref<GamingPropControl> GamingPropControl::_imstance;

namespace {
void Report(const std::string& event) {
    NeighbourCalls::LogEvent(event, {{event, event}});
    BattleUiCallTrace::Note("LogEvent", event);
}
}  // namespace

void GamingPropControl::Awake() {
    _imstance = this;
}

void GamingPropControl::OnDestroy() {
    if (_imstance.Get() == this) _imstance.Reset();
}

PropData* GamingPropControl::Entry(int type) {
    for (auto& p : propdata_list)
        if (p._type == type) return &p;
    return nullptr;
}

void GamingPropControl::SetData() {
    propdata_list.clear();
    // SetPropData writes a float into the icon's material, so each icon first gets its own copy;
    // with a shared one, greying one button would grey the others. is_frist keeps later calls from
    // copying again.
    if (!is_frist)
        for (const auto& p : prop_list)
            if (auto* icon = UiBuild::Child(p._obj.Get(), "图标"))
                if (auto* img = icon->GetComponent<engine::Image>())
                    img->SetMaterial(engine::Material::Copy(img->GetMaterial()));
    for (int type : {1, 2, 4}) {
        PropData d;
        d._type = type;
        d._number =
            PlayerDataManage::_instance ? PlayerDataManage::_instance->GetPropNumber(type) : 0;
        propdata_list.push_back(d);
    }
    if (propdata_list.size() < prop_list.size()) engine::Debug::LogError("道具界面缺少数据");
    for (auto& d : propdata_list) {
        for (const auto& p : prop_list)
            if (p._type == d._type) d._obj = p._obj;
        if (d._obj) SetPropData(d);
    }
    is_frist = true;
}

void GamingPropControl::SetPropData(const PropData& data) {
    engine::GameObject* obj = data._obj.Get();
    if (!obj) return;
    if (auto* t = UiBuild::ChildText(obj, "数量"))
        t->SetText("[ " + std::to_string(data._number) + " ]");
    engine::GameObject* iconObj = UiBuild::Child(obj, "图标");
    auto* img = iconObj ? iconObj->GetComponent<engine::Image>() : nullptr;
    auto* button = iconObj ? iconObj->GetComponent<engine::Button>() : nullptr;
    engine::GameObject* cd = UiBuild::Child(obj, "冷却倒计时");
    const bool unusable = data._timer > 0 || data._number <= 0;
    if (img) img->GetMaterial()->SetFloat("_BlackOrWhite", unusable ? 1.0f : 0.0f);
    if (button) button->SetInteractable(!unusable);
    if (cd) {
        bool show = unusable && data._timer > 0;
        // Once the last bomb is spent, its icon stays grey without a countdown; the other types
        // still show theirs.
        if (data._type == 1 && data._number <= 0) show = false;
        cd->SetActive(show);
    }
    obj->SetActive(!BattleToLobby::IsGuide());
}

void GamingPropControl::Updata() {
    for (auto& d : propdata_list)
        d._number =
            PlayerDataManage::_instance ? PlayerDataManage::_instance->GetPropNumber(d._type) : 0;
}

// With is_updata true this only stores the time and redraws; with false and a positive time it
// also starts a countdown. Countdown passes true at its end, so it does not start itself again.
void GamingPropControl::GetResidueTime(int type, int timer, bool is_updata) {
    PropData* d = Entry(type);
    if (!d) return;
    d->_timer = timer;
    SetPropData(*d);
    if (!is_updata && timer > 0) StartCoroutine(Countdown(type));
}

engine::Routine GamingPropControl::Countdown(int type) {
    PropData* d = Entry(type);
    if (!d) co_return;
    // The entry pointer is used only before the first wait: SetData clears and refills the list,
    // which would leave it dangling. The loop therefore keeps its own time and object reference.
    float t = static_cast<float>(d->_timer);
    engine::Ref<engine::GameObject> obj = d->_obj;
    bool crossed = false;
    while (true) {
        co_await engine::WaitForSeconds{0.05f};
        t -= 0.05f;
        if (t <= 1 && !crossed) {
            crossed = true;
            // Enemy speed is restored with one second left, so a 30-second cooldown slows enemies
            // for about 29 seconds while the button stays blocked to the end.
            if (type == 2 && EnemyManager::_Instance) EnemyManager::_Instance->RestoreEnemySpeed();
            continue;
        }
        if (crossed && t <= 0) {
            GetResidueTime(type, 0, true);
            co_return;
        }
        // Rounds down: 29.95 shows as 00:29 S and 9.4 as 00:09 S.
        const int whole = static_cast<int>(std::floor(t));
        if (auto* text = UiBuild::ChildText(obj.Get(), "冷却倒计时/时间"))
            text->SetText((whole <= 9 ? "00:0" : "00:") + std::to_string(whole) + " S");
    }
}

void GamingPropControl::BombProp() {
    PropData* d = Entry(1);
    BattleUiServices::ButtonScale(d ? d->_obj.Get() : nullptr);
    BattleUiServices::PlayEffectSound("SmallButton");
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->ChangePropNumber(1, -1);
    // The stock must be reread before GetResidueTime, which redraws from the entry's count;
    // otherwise the label would still show the prop just spent.
    Updata();
    GetResidueTime(1, prop_cd_time, false);
    if (EnemyManager::_Instance) EnemyManager::_Instance->FullScreenBoomb();
    Report("Use_Item_Bomb");
}

void GamingPropControl::SlowDownProp() {
    PropData* d = Entry(2);
    BattleUiServices::ButtonScale(d ? d->_obj.Get() : nullptr);
    BattleUiServices::PlayEffectSound("SmallButton");
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->ChangePropNumber(2, -1);
    Updata();
    GetResidueTime(2, prop_cd_time, false);
    if (EnemyManager::_Instance) EnemyManager::_Instance->PropSlowDoun();
    Report("Use_Item_Speed");
}

int GamingPropControl::AirDropDelay() {
    return engine::Random::Range(7, 11);
}

void GamingPropControl::AirdropProp() {
    PropData* d = Entry(4);
    BattleUiServices::ButtonScale(d ? d->_obj.Get() : nullptr);
    BattleUiServices::PlayEffectSound("SignalGun");
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->ChangePropNumber(4, -1);
    if (ItemBoxManager::_instance) ItemBoxManager::_instance->LaunchBullet();
    // The method is invoked by its name as text, so a rename there must be repeated here.
    if (EnemySpwanManager::_instance)
        EnemySpwanManager::_instance->Invoke("InitRandomItemBox",
                                             static_cast<float>(AirDropDelay()));
    Updata();
    GetResidueTime(4, kAirdropCd, false);
    Report("Use_Item_Airdrop");
}
