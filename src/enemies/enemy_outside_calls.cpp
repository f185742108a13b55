#include "enemies/enemy_outside_calls.h"

#include <algorithm>

#include "battle_ui/cavas_scaler_contrller.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/ui_air_drop_control.h"
#include "economy/goldcoin.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "services/audio_manager.h"
#include "services/common_resources.h"
#include "services/init_device_setting.h"

namespace {
EnemyCallTrace* Trace() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->GetSystem<EnemyCallTrace>() : nullptr;
}
const std::vector<EnemyCallTrace::Entry> kNone;
}  // namespace

void EnemyCallTrace::Note(std::string call, std::string detail) {
    EnemyCallTrace* t = Trace();
    if (!t) return;
    if (t->entries_.size() >= kKeep) t->entries_.erase(t->entries_.begin());
    t->entries_.push_back({std::move(call), std::move(detail), engine::Time::GameTime()});
}

const std::vector<EnemyCallTrace::Entry>& EnemyCallTrace::Entries() {
    EnemyCallTrace* t = Trace();
    return t ? t->entries_ : kNone;
}

int EnemyCallTrace::Count(std::string_view call) {
    const auto& e = Entries();
    return static_cast<int>(
        std::count_if(e.begin(), e.end(), [&](const Entry& x) { return x.call == call; }));
}

void EnemyCallTrace::Clear() {
    if (EnemyCallTrace* t = Trace()) t->entries_.clear();
}

namespace EnemyOutsideCalls {

void InitBGMusic(BackGroundMusicType music) {
    EnemyCallTrace::Note("InitBGMusic", std::to_string(static_cast<int>(music)));
    if (AudioManager* a = AudioManager::_instance.Get()) a->InitBGMusic(music);
}

void PlayEffectSound(EffectSoundType effect) {
    EnemyCallTrace::Note("PlayEffecctSound", std::string(EffectSoundTypeName(effect)));
    if (AudioManager* a = AudioManager::_instance.Get()) a->PlayEffecctSound(effect, false);
}

void PlayEffectSoundOn(EffectSoundType effect, engine::AudioSource* source) {
    EnemyCallTrace::Note("PlayEffecctSoundOn", std::string(EffectSoundTypeName(effect)));
    if (AudioManager* a = AudioManager::_instance.Get(); a && source)
        a->PlayEffecctSound(effect, source);
}

bool OpenBlood() {
    InitDeviceSetting* d = InitDeviceSetting::_instance.Get();
    return d ? d->bOpenBlood : true;
}

void SpawnCoin(engine::Vector3 pos, float inscale, int64_t score, bool is_boss) {
    EnemyCallTrace::Note("SpawnCoin", std::to_string(pos.x) + "," + std::to_string(pos.z) + " x" +
                                          std::to_string(inscale) + " " + std::to_string(score) +
                                          (is_boss ? " boss" : ""));
    if (CommonResources* r = CommonResources::_instance.Get())
        Goldcoin::SpawnCoin(r->CoinPref1, pos, inscale, score, 1, is_boss);
}

void GameProgressAddCount() {
    EnemyCallTrace::Note("addCount");
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->addCount();
}
void GameProgressBossTipAnim() {
    EnemyCallTrace::Note("BossTipAnim");
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->StartBossTipAnim();
}
void AirPlaneAnimal() {
    EnemyCallTrace::Note("AirPlaneAnimal");
    if (UIAirDropControl::_intance) UIAirDropControl::_intance->AirPlaneAnimal();
}
void AddNewDrop(int type) {
    EnemyCallTrace::Note("AddNewDrop", std::to_string(type));
    if (UIAirDropControl::_intance) UIAirDropControl::_intance->AddNewDrop(type);
}
void PlayCameraAnim() {
    EnemyCallTrace::Note("PlayCameraAnim");
    CavasScalerContrller::PlayCameraAnim();
}
bool HasGamingUI() {
    return static_cast<bool>(GamingUIControl::_GamingUIControl);
}
void GamingUIGameOver() {
    EnemyCallTrace::Note("GameOver");
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->GameOver();
}
void InitGameOverProgress(float seconds) {
    EnemyCallTrace::Note("InitGameOverProgress", std::to_string(seconds));
    if (GamingUIControl::_GamingUIControl)
        GamingUIControl::_GamingUIControl->InitGameOverProgress(seconds);
}
engine::GameObject* CloneArrow(bool is_boos) {
    EnemyCallTrace::Note("CloneArrow", is_boos ? "boss" : "");
    auto* ui = GamingUIControl::_GamingUIControl.Get();
    return ui ? ui->CloneArrow(is_boos) : nullptr;
}
engine::GameObject* CloneRoleImage() {
    EnemyCallTrace::Note("CloneRoleImage");
    auto* ui = GamingUIControl::_GamingUIControl.Get();
    if (!ui || !ui->role_image || !ui->Arrow_parent) return nullptr;
    return engine::Instantiate(ui->role_image, ui->Arrow_parent->GetTransform());
}
void SetRoleIcon(engine::GameObject* icon, DataStruct::RoleType type) {
    EnemyCallTrace::Note("GetIcon", std::to_string(static_cast<int>(type)));
    engine::Transform* t = icon ? icon->GetTransform()->Find("roleicon") : nullptr;
    auto* img = t ? t->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    const std::string path = GamingUIControl::GetIcon(static_cast<int>(type));
    if (path.empty())
        img->SetSprite(nullptr);
    else
        img->SetSprite(std::string_view(path));
}
void VictoryInterface() {
    EnemyCallTrace::Note("VictoryInterface");
    if (SettlementUIControl::_SettlementUIControl)
        SettlementUIControl::_SettlementUIControl->VictoryInterface();
}
void ChallengeVictoryInterface() {
    EnemyCallTrace::Note("ChallengeSettlementInterface");
}

}  // namespace EnemyOutsideCalls
