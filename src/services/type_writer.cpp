/*
 * Shows a growing prefix of a string in a text field through a coroutine. StartTyper stores the
 * field and string, restarts Typing and hooks the guide's button to CloseTyper, which only
 * shortens the shared delay; Typing itself still runs to the end and then hands the button back to
 * the guide.
 */
#include "services/type_writer.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "services/audio_manager.h"
#include "services/lobby_calls.h"

engine::Ref<TypeWriter> TypeWriter::_inctence;

void TypeWriter::Awake() {
    _inctence = engine::Ref<TypeWriter>(this);
}

void TypeWriter::OnDestroy() {
    // Cleared only by its own holder, so a newer instance that has taken the slot stays reachable.
    if (_inctence.Get() == this) _inctence.Reset();
}

namespace {
// The guide's dialogue scroll bar stays at its top while a line types.
void ScrollGuideText() {
    if (engine::Scrollbar* bar = ServicesToLobby::GuideScrollbar()) bar->SetValue(0.001f);
}
}  // namespace

void TypeWriter::Start() {
    // Without a guide layer the button stays unset, and StartTyper then types with nothing to
    // speed it up.
    if (engine::GameObject* layer = ServicesToLobby::GuideLayer())
        backButton = engine::Ref<engine::Button>(layer->GetComponent<engine::Button>());
}

size_t TypeWriter::Letters(const std::string& utf8) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points: a character of three bytes adds one.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string TypeWriter::Prefix(const std::string& utf8, size_t letters) {
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // Cuts just before the next character's first byte, so no character is split.
            if (seen == letters) return utf8.substr(0, i);
            ++seen;
        }
    }
    return utf8;
}

void TypeWriter::StartTyper(engine::Text* field, std::string str) {
    text = engine::Ref<engine::Text>(field);
    typeString = std::move(str);
    // A new text replaces the one being typed instead of typing over it.
    StopCoroutine("Typing");
    StartCoroutine("Typing", Typing());
    if (engine::Button* button = backButton.Get()) {
        // Removes every handler on the click, including one from an earlier text, so a press calls
        // CloseTyper once.
        button->OnClick().Clear();
        engine::Ref<TypeWriter> self(this);
        button->OnClick().Subscribe([self] { self->CloseTyper(); }, this);
    }
}

engine::Routine TypeWriter::Typing() {
    // CloseTyper leaves 0.01 behind, so each text sets its pace again.
    time = 0.1f;
    size_t letters = Letters(typeString);
    for (size_t i = 1; i <= letters; ++i) {
        if (engine::Text* field = text.Get()) field->SetText(Prefix(typeString, i));
        ScrollGuideText();
        // The delay is read afresh for each letter; a press takes effect from the next wait, not
        // the one in progress.
        co_await engine::WaitForSeconds{time};
    }
    // The line is complete: the guide's button moves the dialogue on again.
    ServicesToLobby::GuiButtonType();
    ScrollGuideText();
}

void TypeWriter::CloseTyper() {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    if (engine::Button* button = backButton.Get()) button->SetInteractable(false);
    time = 0.01f;
}
