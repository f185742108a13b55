/*
 * Forwards the lobby's requests to the screen toolkit, audio manager and typewriter, and settles
 * in one place what happens when one of them is absent. Reads then return a default, commands do
 * nothing or log an error, and typed text appears whole.
 */
#include "lobby/services_calls.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/text.h"
#include "services/audio_manager.h"
#include "services/type_writer.h"
#include "services/ui_data_manger.h"

namespace LobbyToServices {

namespace {
// Looked up afresh on each call, so no pointer is kept.
UIDataManger* Toolkit() {
    return UIDataManger::_UIDataManger.Get();
}
}  // namespace

int GameState() {
    // Without the screen toolkit nothing is loading.
    return Toolkit() ? static_cast<int>(Toolkit()->gameState) : 1;
}
void SetGameState(int state) {
    // The leading :: is needed, because inside this namespace GameState names the function above,
    // not the enum.
    if (Toolkit()) Toolkit()->gameState = static_cast<::GameState>(state);
}
int NowLevelID() {
    return Toolkit() ? Toolkit()->Now_levelID : 0;
}
int NowLevelType() {
    return Toolkit() ? Toolkit()->Now_leveltype : 0;
}
void SetNowLevel(int level_id, int level_type) {
    // ID and type are set together or not at all, so they stay a matching pair.
    if (!Toolkit()) return;
    Toolkit()->Now_levelID = level_id;
    Toolkit()->Now_leveltype = level_type;
}
void InitLoad(const std::string& scene) {
    if (Toolkit()) {
        Toolkit()->InitLoad(scene);
    } else {
        engine::Debug::LogError("no screen toolkit to load " + scene);
    }
}
std::string UnitConversion(float value) {
    // Static, so it works without a toolkit.
    return UIDataManger::UnitConversion(value);
}
void ButtonScale(engine::Transform* pressed) {
    if (Toolkit() && pressed) Toolkit()->ButtonScale(pressed->GetGameObject());
}
void PlaySmallButton() {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
}
void StartTyper(engine::Transform* text, const std::string& line, void (*done)()) {
    engine::Text* field = text ? text->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    if (TypeWriter::_inctence && field) {
        // The typewriter hands the overlay button back to the guide once the line is typed.
        TypeWriter::_inctence->StartTyper(field, line);
        return;
    }
    // No typewriter: the line shows whole at once.
    if (field) field->SetText(line);
    // Runs at once here, even if no text field was found, so whatever waits on the line can go on.
    if (done) done();
}

}  // namespace LobbyToServices
