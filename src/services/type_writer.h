// Types a text letter by letter into a field of the novice guide; the guide's full-screen
// button makes the rest come ten times faster.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/schedule/routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TypeWriter : public engine::Behaviour {
  public:
    static engine::Ref<TypeWriter> _inctence;

    engine::Ref<engine::Text> text;
    std::string typeString;
    float time = 0.1f;  // seconds of game time between two letters
    engine::Ref<engine::Button> backButton;

    void StartTyper(engine::Text* field, std::string str);
    void CloseTyper();

    // The first `letters` characters of a UTF-8 text.
    static std::string Prefix(const std::string& utf8, size_t letters);
    static size_t Letters(const std::string& utf8);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Typing();
};
