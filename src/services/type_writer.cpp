#include "services/type_writer.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/audio_manager.h"

engine::Ref<TypeWriter> TypeWriter::_inctence;

void TypeWriter::Awake() {
    _inctence = engine::Ref<TypeWriter>(this);
}

void TypeWriter::OnDestroy() {
    if (_inctence.Get() == this) _inctence.Reset();
}

void TypeWriter::Start() {
    // Guide call site: backButton is the button on NavalGuideManager._inctence->_thisLayer,
    // taken here once the novice guide exists.
}

size_t TypeWriter::Letters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string TypeWriter::Prefix(const std::string& utf8, size_t letters) {
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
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
        button->OnClick().Clear();
        engine::Ref<TypeWriter> self(this);
        button->OnClick().Subscribe([self] { self->CloseTyper(); }, this);
    }
}

engine::Routine TypeWriter::Typing() {
    time = 0.1f;
    size_t letters = Letters(typeString);
    for (size_t i = 1; i <= letters; ++i) {
        if (engine::Text* field = text.Get()) field->SetText(Prefix(typeString, i));
        // Guide call site: the guide's scroll bar (NavalGuideManager._inctence->_scr) is set
        // to 0.001 here.
        co_await engine::WaitForSeconds{time};
    }
    // Guide call site: NavalGuideManager._inctence->GuiButtonType() gives the button back to
    // the guide here, and its scroll bar is set to 0.001.
}

void TypeWriter::CloseTyper() {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    if (engine::Button* button = backButton.Get()) button->SetInteractable(false);
    time = 0.01f;
}
