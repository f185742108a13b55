#include "enemies/enemy_outside_calls.h"

#include <algorithm>

#include "engine/time/time.h"
#include "services/audio_manager.h"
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
}

void GameProgressAddCount() {
    EnemyCallTrace::Note("addCount");
}
void GameProgressBossTipAnim() {
    EnemyCallTrace::Note("BossTipAnim");
}
void AirPlaneAnimal() {
    EnemyCallTrace::Note("AirPlaneAnimal");
}
void AddNewDrop(int type) {
    EnemyCallTrace::Note("AddNewDrop", std::to_string(type));
}
void PlayCameraAnim() {
    EnemyCallTrace::Note("PlayCameraAnim");
}
bool HasGamingUI() {
    return false;
}
void GamingUIGameOver() {
    EnemyCallTrace::Note("GameOver");
}
void InitGameOverProgress(float seconds) {
    EnemyCallTrace::Note("InitGameOverProgress", std::to_string(seconds));
}
engine::GameObject* CloneArrow(bool is_boos) {
    EnemyCallTrace::Note("CloneArrow", is_boos ? "boss" : "");
    return nullptr;
}
engine::GameObject* CloneRoleImage() {
    EnemyCallTrace::Note("CloneRoleImage");
    return nullptr;
}
void SetRoleIcon(engine::GameObject*, DataStruct::RoleType type) {
    EnemyCallTrace::Note("GetIcon", std::to_string(static_cast<int>(type)));
}
void VictoryInterface() {
    EnemyCallTrace::Note("VictoryInterface");
}
void ChallengeVictoryInterface() {
    EnemyCallTrace::Note("ChallengeSettlementInterface");
}

}  // namespace EnemyOutsideCalls
