/*
 * Runs the life of one icon from opening to removal. SetData fills it and starts TimerRoutine,
 * which polls ItemBoxManager for the time left and begins closing at zero; CloseEnd then asks
 * UIAirDropControl to destroy the icon. Refresh can rescue an icon that is already closing. The
 * tip runs separately on animator layer 1, with is_opentip shared by the automatic countdown and
 * the player's tap.
 */
#include "battle_ui/ui_air_drop_item.h"

#include "battle_ui/battle_ui_services.h"
#include "battle_ui/ui_air_drop_control.h"
#include "data/read_text_config.h"
#include "enemies/item_box_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"

void UIAirDropItem::SetData(int type) {
    if (anim) anim->Play("OpenAirDropItem", 0, 0);
    is_opentip = false;
    itemBoxType = type;
    static const char* kKeys[] = {"attackOne1", "defenseOne1", "mobile", "Attack speedOne1",
                                  "Range"};
    std::string tip;
    // Types count from 1 and the key table from 0, so type 3 reads kKeys[2], "mobile". Any other
    // type, or a missing text table, leaves the tip empty.
    if (type >= 1 && type <= 5 && ReadTextConfig::_instance)
        tip = ReadTextConfig::_instance->GetTextLanguage("UI", kKeys[type - 1]);
    if (tip_text) tip_text->SetText(tip);
    if (auto* img = airdrop_icon.Get()) {
        img->SetSprite(std::string_view("UI/公用/空投_" + std::to_string(type)));
        // The icon gets its own copy of the material. Without it, the flash that SetWhite writes
        // would show on everything sharing that material.
        auto m = engine::Material::Copy(img->GetMaterial());
        m->SetFloat("_Power", 3);
        m->SetFloat("_White", 0);
        m->SetFloat("_Translucent", 1);
        img->SetMaterial(m);
    }
    StartCoroutine("TimerRoutine", TimerRoutine());
    Invoke("WaitOpenTip", 0.5f);
}

// An icon still running needs no new timer, since TimerRoutine reads the remaining time afresh on
// each pass. Only one that has ended must have its removal cancelled and the routine started
// again.
void UIAirDropItem::Refresh() {
    if (is_end_ || is_closing_) {
        // Closing when the new crate came: keep the icon and run its timer again.
        CancelInvoke("CloseEnd");
        is_end_ = false;
        is_closing_ = false;
        StopCoroutine("TimerRoutine");
        StartCoroutine("TimerRoutine", TimerRoutine());
    }
    // An unfinished flash is stopped first, or two routines would write _White in turn.
    StopCoroutine("LightAnimal");
    StartCoroutine("LightAnimal", LightAnimal());
    if (anim) anim->Play("UpAirDropItem", 0, 0);
    Invoke("WaitOpenTip", 0.2f);
}

// Ending takes two passes: the first shows zero and sets is_end_, the next, 0.1 s later, plays the
// closing animation and schedules CloseEnd after another 0.2 s. A Refresh in between can still
// keep the icon. A missing manager counts as no time left.
engine::Routine UIAirDropItem::TimerRoutine() {
    while (true) {
        if (is_end_) {
            is_closing_ = true;
            if (anim) anim->Play("CloseAirDropItem", 0, 0);
            Invoke("CloseEnd", 0.2f);
            co_return;
        }
        timer = ItemBoxManager::_instance ? ItemBoxManager::_instance->GetItemDataByType(
                                                static_cast<ItemBoxType>(itemBoxType))
                                          : 0.0f;
        if (timer <= 0) {
            timer = 0;
            is_end_ = true;
        }
        if (timer_text) timer_text->SetText(BattleUiServices::ToDateMinutes(timer));
        co_await engine::WaitForSeconds{0.1f};
    }
}

void UIAirDropItem::CloseEnd() {
    if (UIAirDropControl::_intance) UIAirDropControl::_intance->DestroyAirDropItem(itemBoxType);
}

// Opens the tip and restarts its three-second countdown, so an earlier countdown can't close the
// tip too soon.
void UIAirDropItem::WaitOpenTip() {
    StopCoroutine("CloseTipCountdown");
    StartCoroutine("CloseTipCountdown", CloseTipCountdown());
    is_opentip = true;
    if (anim) anim->Play("OpenDropTip", 1, 0);
}

engine::Routine UIAirDropItem::CloseTipCountdown() {
    co_await engine::WaitForSeconds{3};
    if (is_opentip) {
        is_opentip = false;
        if (anim) anim->Play("CloseDropTip", 1, 0);
    }
}

// A tap toggles the tip. The countdown is stopped first, so that it doesn't act on a tip closed by
// hand.
void UIAirDropItem::OpenTipPlane() {
    BattleUiServices::PlayEffectSound("SmallButton");
    StopCoroutine("CloseTipCountdown");
    if (is_opentip) {
        is_opentip = false;
        if (anim) anim->Play("CloseDropTip", 1, 0);
    } else {
        WaitOpenTip();
    }
}

void UIAirDropItem::SetWhite(float v) {
    if (auto* img = airdrop_icon.Get()) img->GetMaterial()->SetFloat("_White", v);
}

// Brightens in steps of 0.05 until the value passes 0.3, then fades the same way. The last step
// down goes below 0, hence the clamp.
engine::Routine UIAirDropItem::LightAnimal() {
    float white = 0;
    SetWhite(white);
    co_await engine::WaitForSeconds{0.1f};
    while (white <= 0.3f) {
        white += 0.05f;
        SetWhite(white);
        co_await engine::WaitForSeconds{0.02f};
    }
    while (white >= 0) {
        white -= 0.05f;
        SetWhite(white < 0 ? 0 : white);
        co_await engine::WaitForSeconds{0.02f};
    }
    SetWhite(0);
}
