#include "battle/neighbour_calls.h"

#include "data/player_data_manage.h"
#include "economy/achievement_data_manage.h"
#include "economy/event_data_manage.h"
#include "economy/task_data_manage.h"
#include "engine/log/debug.h"
#include "platform/sdk_fuc.h"

namespace NeighbourCalls {

// Battle screen and settlement.
void OpenGameingUI(int /*stage_type*/) {
    // GamingUIControl._GamingUIControl.OpenGameingUI(stage_type)
}
void InGameScene() {
    // GamingUIControl._GamingUIControl.InGameScene()
}
void UpFrag(int /*value*/, int /*stage_type*/) {
    // if (GamingUIControl._GamingUIControl) GamingUIControl._GamingUIControl.UpFrag(value,
    // stage_type)
}
void ChangeRoleOpen() {
    // GamingUIControl._GamingUIControl.ChangeRole_Open()
}
void ChangeRoleClose() {
    // GamingUIControl._GamingUIControl.ChangeRole_Close()
}
void ChangeRoleUpdata() {
    // GamingUIControl._GamingUIControl.ChangeRole_Updata()
}
void GameOverScreen() {
    // if (GamingUIControl._GamingUIControl) GamingUIControl._GamingUIControl.GameOver()
}
void CalculationProgress(const std::vector<DataStruct::StageTime>& /*waves*/) {
    // GameProgress._GameProgress.CalculationProgress(waves)
}
void InitSuperProgress(const std::vector<int>& /*stars*/) {
    // GameProgress._GameProgress.InitSuperProgress(stars)
}
void PlayCameraAnim() {
    // CavasScalerContrller.PlayCameraAnim()
}
bool HasSnowFX() {
    // CameraFXController._instance != null
    return false;
}
void SetSnowFX(bool /*on*/) {
    // CameraFXController._instance.SnowFX.SetActive(on)
}
void DefeatInterface() {
    // SettlementUIControl.DefeatInterface()
    engine::Debug::Log("defeat settlement requested");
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
    // UIDataManger._UIDataManger.gameState = GameState.Gaming
}
void CloseLoad() {
    // UIDataManger._UIDataManger.CloseLoad()
}
int64_t GameingCoin() {
    // UIDataManger._UIDataManger.gameing_coin
    return 0;
}
void InitBGMusic(BackGroundMusicType /*music*/) {
    // AudioManager._instance.InitBGMusic(music)
}
void PlayEffectSound(int /*effect_sound*/, bool /*loop*/) {
    // AudioManager._instance.PlayEffecctSound((EffectSoundType)effect_sound, loop)
}
void PlayEffectSoundOn(int /*effect_sound*/, engine::AudioSource* /*source*/) {
    // AudioManager._instance.PlayEffecctSound((EffectSoundType)effect_sound, source)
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

// Lobby. The guide step lives in the profile; the guide manager answers from it.
bool IsGuide() {
    // NavalGuideManager._inctence.Is_Guide
    return GetGuidStep() < 2;
}
bool GuideGameInit(bool /*is_step*/) {
    // NavalGuideManager._inctence.GameInit(is_step)
    return GetGuidStep() == 0;
}
void StartGuide(int /*page*/) {
    // NavalGuideManager._inctence.StartGuide(page)
}
int GetGuidStep() {
    // NavalGuideManager._inctence.GetGuidStep()
    return PlayerDataManage::_instance ? PlayerDataManage::_instance->GetGuideSetp() : 2;
}
void SetGuidSetp(int step) {
    // NavalGuideManager._inctence.SetGuidSetp(step)
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetGuideStep(step);
}
std::optional<std::pair<int, int>> ChallengeSave() {
    // (ChallengeStageManage._instance._save_data._difficulty, ._level)
    return std::nullopt;
}
std::optional<float> ChallengeGoldMultiple() {
    // ChallengeStageManage._instance.GetStageData().Gold_multiple
    return std::nullopt;
}
void SaveChallenge() {
    // ChallengeStageManage._instance.SaveData()
}
void SpecialStageComplete() {
    // SpecialStageDataManage._instance.SpecialStageComplete()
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
std::shared_ptr<ChestSaveData> AddChest(int /*chest_id*/) {
    // ChestDataManage._instance.AddChest(chest_id)
    return nullptr;
}
void SaveChests() {
    // ChestDataManage._instance.SaveData()
}
void RaiseChest(const std::shared_ptr<ChestSaveData>& /*chest*/,
                const DataStruct::ChestStruct& /*before*/) {
    // chest._chest_id = before.UP_ID;
    // chest._chest_start_time = (local now + before.Time s) in the chest manager's text form
}
int ChestIdOf(const std::shared_ptr<ChestSaveData>& /*chest*/) {
    // chest._chest_id
    return 0;
}

}  // namespace NeighbourCalls
