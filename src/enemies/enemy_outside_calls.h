// The enemy side's calls into screens, services and the coin flight built elsewhere in the
// game. Each function is the one place its call is made; its comment names the call it stands
// for. Those whose class exists make the call; the others (marked "not built yet") do nothing
// and answer what the game shows without that object, so the class, once built, is wired
// here with one line. Every call is noted in the engine's call trace, which tests read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/back_ground_music_type.h"
#include "data/role_type.h"
#include "engine/engine.h"
#include "engine/math/vector.h"
#include "services/effect_sound_type.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

// The calls made in this engine, oldest first (at most `kKeep`).
class EnemyCallTrace : public engine::System {
  public:
    static constexpr size_t kKeep = 4096;
    struct Entry {
        std::string call;
        std::string detail;
        float gameTime = 0;
    };
    static void Note(std::string call, std::string detail = {});
    static const std::vector<Entry>& Entries();
    static int Count(std::string_view call);
    static void Clear();

  private:
    std::vector<Entry> entries_;
};

namespace EnemyOutsideCalls {

// Audio: AudioManager._instance.InitBGMusic(music)
void InitBGMusic(BackGroundMusicType music);
// AudioManager._instance.PlayEffecctSound(effect, false)
void PlayEffectSound(EffectSoundType effect);
// AudioManager._instance.PlayEffecctSound(effect, source), on an enemy's own audio source.
void PlayEffectSoundOn(EffectSoundType effect, engine::AudioSource* source);

// Device settings: InitDeviceSetting._instance.bOpenBlood (true on every run).
bool OpenBlood();

// Coins: Goldcoin.SpawnCoin(CommonResources._instance.CoinPref1, pos, inscale, score, 1,
// is_boss); none without the battle scene's CommonResources.
void SpawnCoin(engine::Vector3 pos, float inscale, int64_t score, bool is_boss);

// Not built yet. Battle screen.
// GameProgress._instance.addCount()
void GameProgressAddCount();
// GameProgress._instance.StartCoroutine("BossTipAnim")
void GameProgressBossTipAnim();
// UIAirDropControl._instance.AirPlaneAnimal()
void AirPlaneAnimal();
// UIAirDropControl._instance.AddNewDrop(type)
void AddNewDrop(int type);
// CavasScalerContrller._instance.PlayCameraAnim()
void PlayCameraAnim();
// GamingUIControl._GamingUIControl exists (the battle screen is open).
bool HasGamingUI();
// GamingUIControl._GamingUIControl.GameOver()
void GamingUIGameOver();
// GamingUIControl._GamingUIControl.InitGameOverProgress(seconds)
void InitGameOverProgress(float seconds);
// GamingUIControl._GamingUIControl.CloneArrow(is_boos): a copy of public_image or boss_image
// under Arrow_parent; none without the screen.
engine::GameObject* CloneArrow(bool is_boos);
// A copy of GamingUIControl._GamingUIControl.role_image under Arrow_parent; none without it.
engine::GameObject* CloneRoleImage();
// GamingUIControl._GamingUIControl.GetIcon(type) set as the sprite of the icon's "roleicon".
void SetRoleIcon(engine::GameObject* icon, DataStruct::RoleType type);
// Not built yet. Settlement: SettlementUIControl._instance.VictoryInterface()
void VictoryInterface();
// Challenge settlement:
// ChallengeSettlement._instance.ChallengeSettlementInterface(SettlementType.victory)
void ChallengeVictoryInterface();

}  // namespace EnemyOutsideCalls
