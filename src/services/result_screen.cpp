/*
 * Rolls the result figures in one coroutine per figure, moves the button's shimmer from Update,
 * and handles the reward request and the way out. StartRoll enters a roll in the map and starts
 * its routine, which shows random digits, then the final text, and removes the entry. Leaving
 * clears the map and the sound before the routines are stopped.
 */
#include "services/result_screen.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/scene/scene_manager.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

namespace {
void PlaySound(EffectSoundType kind, bool loop) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(kind, loop);
}
}  // namespace

std::string ResultScreen::FinalText(const Roll& roll) {
    const bool plus = roll.rollType == RollType::getcoin || roll.rollType == RollType::getcoin_up;
    return (plus ? " +" : "") + UIDataManger::UnitConversion(static_cast<float>(roll.number));
}

void ResultScreen::StartCountSound() {
    PlaySound(EffectSoundType::CountEffect, true);
}

void ResultScreen::StopCountSound() {
    if (AudioManager::_instance)
        AudioManager::_instance->StopLoopAudioSound(EffectSoundType::CountEffect);
}

void ResultScreen::StartRoll(RollType type, const engine::Ref<engine::Text>& text, int64_t number) {
    rolls[type] = Roll{text, 1, number, type};
    StartCoroutine(NumericalScroll(type));
}

engine::Routine ResultScreen::NumericalScroll(RollType type) {
    // A copy, since StopRolls may clear the map while this routine is waiting.
    const Roll roll = rolls[type];
    OnRollStarted(roll);
    // The random figure is as wide as the real one, up to six digits: 1250 rolls four, 12345678
    // rolls six.
    const int digits = std::min<int>(6, static_cast<int>(std::to_string(roll.number).size()));
    float run = roll.timer;
    while (true) {
        // The run time falls by a fixed 0.02 a pass, whatever time has really gone by. From 1 that
        // makes about 50 passes, which at a wait of 0.016 s take at least about 0.8 s.
        run -= 0.02f;
        if (run > 0) {
            std::string s;
            for (int i = 0; i < digits; ++i)
                s += static_cast<char>('0' + engine::Random::Range(0, 10));
            if (roll.text) roll.text->SetText(s);
            co_await engine::WaitForSeconds{wait_Scroll};
            continue;
        }
        OnRollEnded(roll);
        if (roll.text) roll.text->SetText(FinalText(roll));
        // After StopRolls the entry is gone and the sound already stopped, so there is nothing
        // left to do for either.
        if (rolls.count(roll.rollType)) {
            if (RollEndStopsCount(roll.rollType)) StopCountSound();
            rolls.erase(roll.rollType);
        }
        co_return;
    }
}

void ResultScreen::Update() {
    if (!is_StreamerAnimation) return;
    if (temp <= -1) {
        difference = 0;
        temp = 1;
    }
    difference += 0.025f;
    // The step grows with each frame, so the sweep from 1 to -1 speeds up: frame n takes off
    // (0.025n / 10) squared, and -1 is passed after about 99 frames. It counts frames, not
    // seconds, so a higher frame rate makes it quicker.
    temp -= (difference / 10) * (difference / 10);
    if (streamer_effect) streamer_effect->GetMaterial()->SetFloat("_X", temp);
}

void ResultScreen::InitStreamer(engine::GameObject* button) {
    is_StreamerAnimation = true;
    streamer_effect = button ? button->GetComponent<engine::Image>() : nullptr;
    // Writing _X to a shared material would move the shimmer on every image that uses it.
    if (streamer_effect)
        streamer_effect->SetMaterial(engine::Material::Copy(streamer_effect->GetMaterial()));
}

void ResultScreen::AskBetterReward(const VideoRequest& request, std::function<void()> grant) {
    if (is_LookAD) return;
    // Set before asking, because the request may call its failed callback before it returns;
    // setting the flag afterwards would undo that release and block the button.
    is_LookAD = true;
    engine::Ref<ResultScreen> self(this);
    const bool asked = request(
        [self, grant] {
            // The screen may be gone when the video pays, and the grant is then dropped. The flag
            // stays set here, which is what limits the reward to once.
            if (self) grant();
        },
        [self] {
            if (self) self->is_LookAD = false;
        });
    if (!asked) is_LookAD = false;
}

void ResultScreen::StopRolls() {
    rolls.clear();
    StopCountSound();
}

void ResultScreen::LeaveToLobby(engine::GameObject* pressed) {
    PlaySound(EffectSoundType::SmallButton, false);
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get(); ui && pressed)
        ui->ButtonScale(pressed);
    StopRolls();
    // StopRolls only empties the map; the rolling routines themselves end here.
    StopAllCoroutines();
    engine::SceneManager::LoadScene("UIScenes");
}
