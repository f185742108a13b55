// The battle's calls into screens, services and managers built elsewhere in the game. Each
// function is the one place its call is made; the comment names the call it stands for, so the
// class, once built, is wired here with one line. Until then a call does nothing and a query
// answers what the game shows when that object is absent.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/achievement_type.h"
#include "data/back_ground_music_type.h"
#include "data/chest_struct.h"
#include "data/event_str_type.h"
#include "data/stage_time.h"
#include "data/task_type.h"
#include "engine/math/vector.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
struct ChestSaveData;

namespace NeighbourCalls {

// Battle screen and settlement.
void OpenGameingUI(int stage_type);
void InGameScene();
void UpFrag(int value, int stage_type);
void ChangeRoleOpen();
void ChangeRoleClose();
void ChangeRoleUpdata();
void GameOverScreen();
void CalculationProgress(const std::vector<DataStruct::StageTime>& waves);
void InitSuperProgress(const std::vector<int>& stars);
void PlayCameraAnim();
bool HasSnowFX();
void SetSnowFX(bool on);
void DefeatInterface();
void SurperSettlementInterface();
void ChallengeDefeatInterface();

// Services.
void SetGameStateGaming();
void CloseLoad();
int64_t GameingCoin();
void InitBGMusic(BackGroundMusicType music);
void PlayEffectSound(int effect_sound, bool loop);
void PlayEffectSoundOn(int effect_sound, engine::AudioSource* source);

// Platform.
bool HasSDK();
void LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable);
void StartLevel(const std::string& level);
void OutLevel(const std::string& level, int code);

// Lobby.
bool IsGuide();
bool GuideGameInit(bool is_step);
void StartGuide(int page);
int GetGuidStep();
void SetGuidSetp(int step);
std::optional<std::pair<int, int>> ChallengeSave();
std::optional<float> ChallengeGoldMultiple();
void SaveChallenge();
void SpecialStageComplete();

// Rewards and economy.
void CompleteTask(DataStruct::TaskType type, int number);
void CompleteAchievement(DataStruct::AchievementType type, int number);
void CompleteEvent(DataStruct::EventStrType type, int number);
void ActivationEventByStage(int stage_id);
void CloseEventByStage(int stage_id);
void SaveTasks();
void SaveAchievements();
void SaveEvents();
std::shared_ptr<ChestSaveData> AddChest(int chest_id);
void SaveChests();
// Turns a granted chest into its upgrade, ready `before.Time` seconds from now.
void RaiseChest(const std::shared_ptr<ChestSaveData>& chest, const DataStruct::ChestStruct& before);
int ChestIdOf(const std::shared_ptr<ChestSaveData>& chest);

}  // namespace NeighbourCalls
