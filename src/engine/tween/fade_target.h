// What a fade tween needs of a widget: read and write its alpha. Images, texts and canvas
// groups implement it; the tween never knows the widget's kind.
#pragma once

namespace engine {

class Object;

class IFadeTarget {
  public:
    virtual ~IFadeTarget() = default;
    virtual float GetFadeAlpha() const = 0;
    virtual void SetFadeAlpha(float alpha) = 0;
    // The engine object that carries this alpha (normally the widget component itself): a fade
    // ends when it is destroyed, and killing tweens by that object finds the fade.
    virtual Object* FadeObject() = 0;
};

}  // namespace engine
