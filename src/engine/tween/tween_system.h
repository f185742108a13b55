// The tween phase of the frame: owns every tween and sequence in slots with generations and
// steps them in `OnTween`. Game code uses `Tweens` and the handles; this is their back end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class TweenSystem : public System {
  public:
    TweenSystem();
    ~TweenSystem() override;

    // The system of the running engine; none without one.
    static TweenSystem* Get();

    Tween Create(std::unique_ptr<TweenDriver> driver, float duration, Object* target, Ease ease);
    Sequence CreateSequence();

    bool IsActive(Tween h) const;
    float Duration(Tween h) const;
    void SetEase(Tween h, Ease ease);
    void SetDelay(Tween h, float seconds);
    void SetUnscaled(Tween h, bool unscaled);
    void SetRelative(Tween h, bool relative);
    void SetSnapping(Tween h, bool snapping);
    void SetTarget(Tween h, Object* target);
    void SetOnComplete(Tween h, std::function<void()> f);
    void SetOnUpdate(Tween h, std::function<void()> f);
    void Kill(Tween h, bool complete);
    int KillTarget(Object* target, bool complete);
    int ActiveCount() const;

    void Append(Sequence s, Tween child, bool join);
    void AppendInterval(Sequence s, float seconds);
    void AppendCallback(Sequence s, std::function<void()> f, bool join);

    std::mt19937& Rng() { return rng_; }

    void OnTween() override;

  private:
    struct Item {
        uint32_t child = 0;  // 0: a callback
        std::function<void()> callback;
        double at = 0;
        bool fired = false;
    };
    struct Node {
        uint32_t generation = 1;
        bool used = false;
        bool isSequence = false;
        Ease ease = Ease::OutQuad;
        float delay = 0;
        float duration = 0;
        bool unscaled = false, relative = false, snapping = false;
        bool bound = false;
        Ref<Object> target;
        std::function<void()> onComplete, onUpdate;
        std::unique_ptr<TweenDriver> driver;
        double elapsed = 0;
        bool stepped = false, started = false, completed = false, killed = false;
        uint32_t parent = 0;
        std::vector<Item> items;
        double lastStart = 0;
    };

    Node* Find(Tween h);
    const Node* Find(Tween h) const;
    uint32_t Alloc();
    void Free(uint32_t index);
    bool Done(const Node& n) const { return n.completed || n.killed; }
    bool TargetGone(const Node& n) const;
    double Length(const Node& n) const;
    double TimelineLength(const Node& n) const;
    bool Matches(const Node& n, Object* target) const;
    // Moves a tween to `t` seconds since it started waiting (delay included).
    void SetTime(uint32_t index, double t);
    void Call(const std::function<void()>& f, const char* what);

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> running_;  // top-level tweens in the order they were made
    std::mt19937 rng_;
};

}  // namespace engine
