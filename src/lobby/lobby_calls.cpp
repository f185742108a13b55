#include "lobby/lobby_calls.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"

namespace LobbyCalls {

namespace {
// Stand-ins for UIDataManger's fields until the screen toolkit holds them.
int game_state = 1;
int now_level_id = 0;
int now_level_type = 0;
}  // namespace

int GameState() {
    // UIDataManger._UIDataManger.gameState
    return game_state;
}
void SetGameState(int state) {
    // UIDataManger._UIDataManger.gameState = state
    game_state = state;
}
int NowLevelID() {
    // UIDataManger._UIDataManger.Now_levelID
    return now_level_id;
}
int NowLevelType() {
    // UIDataManger._UIDataManger.Now_leveltype
    return now_level_type;
}
void SetNowLevel(int level_id, int level_type) {
    // UIDataManger._UIDataManger.Now_levelID = level_id; .Now_leveltype = level_type
    now_level_id = level_id;
    now_level_type = level_type;
}
void InitLoad(const std::string& scene) {
    // UIDataManger._UIDataManger.InitLoad(scene)
    if (engine::SceneManager::HasScene(scene)) {
        engine::SceneManager::LoadSceneAsync(scene);
    } else {
        engine::Debug::LogError("no scene " + scene);
    }
}
std::string UnitConversion(float value) {
    // UIDataManger.UnitConversion(value)
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    return buf;
}
void ButtonScale(engine::Transform* /*pressed*/) {
    // UIDataManger._UIDataManger.ButtonScale(pressed)
}
void PlaySmallButton() {
    // AudioManager._instance.PlayEffecctSound(EffectSoundType.SmallButton)
}
void StartTyper(engine::Transform* text, const std::string& line, void (*done)()) {
    // TypeWriter.StartTyper(text, line, done): shown whole at once until the typewriter exists
    if (text)
        if (auto* t = text->GetGameObject()->GetComponent<engine::Text>()) t->SetText(line);
    if (done) done();
}

}  // namespace LobbyCalls
