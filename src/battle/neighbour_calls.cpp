#include "battle/neighbour_calls.h"

#include "battle_ui/camera_fx_controller.h"
#include "battle_ui/cavas_scaler_contrller.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_ui_control.h"
#include "data/player_data_manage.h"
#include "economy/achievement_data_manage.h"
#include "economy/chest_data_manage.h"
#include "economy/economy_clock.h"
#include "economy/event_data_manage.h"
#include "economy/task_data_manage.h"
#include "engine/log/debug.h"
#include "engine/time/clock.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/special_stage_data_manage.h"
#include "platform/sdk_fuc.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"
#include "lobby/naval_guide_manager.h"

namespace NeighbourCalls {

// Battle screen and settlement.
void OpenGameingUI(int stage_type) {
    if (GamingUIControl::_GamingUIControl)
        GamingUIControl::_GamingUIControl->OpenGameingUI(stage_type);
}
void InGameScene() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->InGameScene();
}
void UpFrag(int value, int stage_type) {
    if (GamingUIControl::_GamingUIControl)
        GamingUIControl::_GamingUIControl->UpFrag(value, stage_type);
}
void ChangeRoleOpen() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->ChangeRole_Open();
}
void ChangeRoleClose() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->ChangeRole_Close();
}
void ChangeRoleUpdata() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->ChangeRole_Updata();
}
void GameOverScreen() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->GameOver();
}
void CalculationProgress(const std::vector<DataStruct::StageTime>& waves) {
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->CalculationProgress(waves);
}
void InitSuperProgress(const std::vector<int>& stars) {
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->InitSuperProgress(stars);
}
void PlayCameraAnim() {
    CavasScalerContrller::PlayCameraAnim();
}
bool HasSnowFX() {
    return static_cast<bool>(CameraFXController::_instance);
}
void SetSnowFX(bool on) {
    if (CameraFXController::_instance && CameraFXController::_instance->SnowFX)
        CameraFXController::_instance->SnowFX->SetActive(on);
}
void DefeatInterface() {
    engine::Debug::Log("defeat settlement requested");
    if (SettlementUIControl::_SettlementUIControl)
        SettlementUIControl::_SettlementUIControl->DefeatInterface();
}
void SurperSettlementInterface() {
    // SuperSettlement.SurperSettlementInterface()
    engine::Debug::Log("special settlement requested");
}
void ChallengeDefeatInterface() {
    // ChallengeSettlement.ChallengeSettlementInterface(SettlementType.defeat)
    engine::Debug::Log("challenge defeat settlement requested");
}

// Services.
void SetGameStateGaming() {
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->gameState = GameState::Gaming;
}
void CloseLoad() {
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->CloseLoad();
}
int64_t GameingCoin() {
    return UIDataManger::_UIDataManger ? UIDataManger::_UIDataManger->gameing_coin : 0;
}
void InitBGMusic(BackGroundMusicType music) {
    if (AudioManager::_instance) AudioManager::_instance->InitBGMusic(music);
}
void PlayEffectSound(int effect_sound, bool loop) {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(static_cast<EffectSoundType>(effect_sound), loop);
}
void PlayEffectSoundOn(int effect_sound, engine::AudioSource* source) {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(static_cast<EffectSoundType>(effect_sound), source);
}

// Platform.
bool HasSDK() { return static_cast<bool>(SDKFuc::instance); }
void LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable) {
    if (SDKFuc::instance) SDKFuc::instance->LogEvent(eventId, lable);
}
void StartLevel(const std::string& level) {
    if (SDKFuc::instance) SDKFuc::instance->StartLevel(level);
}
void OutLevel(const std::string& level, int code) {
    if (SDKFuc::instance) SDKFuc::instance->OutLevel(level, code);
}

// Lobby. Without the guide object (a battle started on its own) the profile's step answers.
bool IsGuide() {
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->Is_Guide();
    return GetGuidStep() < 2;
}
bool GuideGameInit(bool is_step) {
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->GameInit(is_step);
    return GetGuidStep() == 0;
}
void StartGuide(int page) {
    if (auto* g = NavalGuideManager::_inctence.Get()) g->StartGuide(page);
}
int GetGuidStep() {
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->GetGuidStep();
    return PlayerDataManage::_instance ? PlayerDataManage::_instance->GetGuideSetp() : 2;
}
void SetGuidSetp(int step) {
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->SetGuidSetp(step);
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetGuideStep(step);
}
std::optional<std::pair<int, int>> ChallengeSave() {
    if (!ChallengeStageManage::_instance) return std::nullopt;
    const auto& save = ChallengeStageManage::_instance->_save_data;
    return std::make_pair(save._difficulty, save._level);
}
std::optional<float> ChallengeGoldMultiple() {
    if (!ChallengeStageManage::_instance) return std::nullopt;
    auto record = ChallengeStageManage::_instance->GetStageData();
    if (!record) return std::nullopt;
    return static_cast<float>(record->Gold_multiple);
}
void SaveChallenge() {
    if (ChallengeStageManage::_instance) ChallengeStageManage::_instance->SaveData();
}
void SpecialStageComplete() {
    if (SpecialStageDataManage::_instance) SpecialStageDataManage::_instance->SpecialStageComplete();
}

// Rewards and economy.
void CompleteTask(DataStruct::TaskType type, int number) {
    if (TaskDataManage::_instance) TaskDataManage::_instance->CompleteTask(type, number);
}
void CompleteAchievement(DataStruct::AchievementType type, int number) {
    if (AchievementDataManage::_instance)
        AchievementDataManage::_instance->CompleteAchievement(type, number);
}
void CompleteEvent(DataStruct::EventStrType type, int number) {
    if (EventDataManage::_instance) EventDataManage::_instance->CompleteEvent(type, number);
}
void ActivationEventByStage(int stage_id) {
    if (EventDataManage::_instance) EventDataManage::_instance->ActivationEventByStage(stage_id);
}
void CloseEventByStage(int stage_id) {
    if (EventDataManage::_instance) EventDataManage::_instance->CloseEventByStage(stage_id);
}
void SaveTasks() {
    if (TaskDataManage::_instance) TaskDataManage::_instance->SaveData();
}
void SaveAchievements() {
    if (AchievementDataManage::_instance) AchievementDataManage::_instance->SaveEventData();
}
void SaveEvents() {
    if (EventDataManage::_instance) EventDataManage::_instance->SaveEventData();
}
std::shared_ptr<ChestSaveData> AddChest(int chest_id) {
    return ChestDataManage::_instance ? ChestDataManage::_instance->AddChest(chest_id) : nullptr;
}
void SaveChests() {
    if (ChestDataManage::_instance) ChestDataManage::_instance->SaveData();
}
void RaiseChest(const std::shared_ptr<ChestSaveData>& chest, const DataStruct::ChestStruct& before) {
    if (!chest) return;
    chest->_chest_id = before.UP_ID;
    chest->_chest_start_time = EconomyClock::Text(engine::Clock::Now().AddSeconds(before.Time));
}
int ChestIdOf(const std::shared_ptr<ChestSaveData>& chest) { return chest ? chest->_chest_id : 0; }

}  // namespace NeighbourCalls
