/*
 * Turns requests to move, scale, rotate, fade, shake or punch into drivers and hands them to the
 * tween system. Makers that take a target refuse a missing one with a logged error; the rest of
 * the path runs through Make, which answers an empty handle when there is no engine. The value to
 * change is not read at that point: the driver's Start reads it when the system first steps the
 * tween past its delay, and Apply then writes a value worked out from the eased progress.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {

enum class Prop { Position, LocalPosition, LocalScale };

Vector3 Get(const Transform* t, Prop p) {
    switch (p) {
        case Prop::Position:
            return t->Position();
        case Prop::LocalPosition:
            return t->LocalPosition();
        case Prop::LocalScale:
            return t->LocalScale();
    }
    return {};
}

void Set(Transform* t, Prop p, Vector3 v) {
    switch (p) {
        case Prop::Position:
            t->SetPosition(v);
            break;
        case Prop::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case Prop::LocalScale:
            t->SetLocalScale(v);
            break;
    }
}

// Gives a reference, so callers can write through it. Any axis but 0 and 1 means z; the
// whole-vector case of -1 must be handled before calling this.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
Vector3 Round(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// A vector property of a transform, whole (axis -1) or one component.
class VectorDriver : public TweenDriver {
  public:
    VectorDriver(Transform* t, Prop prop, int axis, Vector3 to)
        : t_(t), prop_(prop), axis_(axis), to_(to) {}
    void Start(bool relative) override {
        from_ = Get(t_.Get(), prop_);
        // Relative adds to the value just read, for scale as well: from 2, a relative 0.5 ends at
        // 2.5.
        end_ = relative ? from_ + to_ : to_;
    }
    void Apply(float e, bool snapping) override {
        Transform* t = t_.Get();
        if (!t) return;
        if (axis_ < 0) {
            Vector3 v = from_ + (end_ - from_) * e;
            Set(t, prop_, snapping ? Round(v) : v);
            return;
        }
        // The vector is read again on each step so that only one axis changes: MoveX and MoveY
        // running together on one transform keep each other's values.
        Vector3 v = Get(t, prop_);
        float a = Axis(from_, axis_) + (Axis(end_, axis_) - Axis(from_, axis_)) * e;
        Axis(v, axis_) = snapping ? std::round(a) : a;
        Set(t, prop_, v);
    }

  private:
    Ref<Transform> t_;
    Prop prop_;
    int axis_;
    Vector3 to_, from_, end_;
};

// Euler angles, each axis the shorter way round unless relative.
class RotateDriver : public TweenDriver {
  public:
    RotateDriver(Transform* t, bool local, Vector3 to) : t_(t), local_(local), to_(to) {}
    void Start(bool relative) override {
        Transform* t = t_.Get();
        from_ = local_ ? t->LocalEulerAngles() : t->EulerAngles();
        // by_ is the turn to make, not the goal. From 350 to 10 it is +20, so the angle runs on to
        // 370 instead of back down through 180; a relative 720 makes two full turns.
        by_ = relative
                  ? to_
                  : Vector3(Mathf::DeltaAngle(from_.x, to_.x), Mathf::DeltaAngle(from_.y, to_.y),
                            Mathf::DeltaAngle(from_.z, to_.z));
    }
    void Apply(float e, bool snapping) override {
        Transform* t = t_.Get();
        if (!t) return;
        Vector3 v = from_ + by_ * e;
        if (snapping) v = Round(v);
        if (local_)
            t->SetLocalEulerAngles(v);
        else
            t->SetEulerAngles(v);
    }

  private:
    Ref<Transform> t_;
    bool local_;
    Vector3 to_, from_, by_;
};

class FloatDriver : public TweenDriver {
  public:
    FloatDriver(std::function<float()> getter, std::function<void(float)> setter, float from,
                float to)
        : getter_(std::move(getter)), setter_(std::move(setter)), from_(from), to_(to) {}
    void Start(bool relative) override {
        // Without a getter, from_ keeps the value given at construction, which is how Value sets
        // its start.
        if (getter_) from_ = getter_();
        end_ = relative ? from_ + to_ : to_;
    }
    void Apply(float e, bool snapping) override {
        float v = from_ + (end_ - from_) * e;
        if (setter_) setter_(snapping ? std::round(v) : v);
    }

  private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float from_, to_, end_ = 0;
};

// The fade target lives as long as its object, which binds the tween.
class FadeDriver : public TweenDriver {
  public:
    FadeDriver(IFadeTarget* target, float to)
        : target_(target), guard_(target->FadeObject()), to_(to) {}
    void Start(bool relative) override {
        from_ = target_->GetFadeAlpha();
        end_ = relative ? from_ + to_ : to_;
    }
    void Apply(float e, bool snapping) override {
        // target_ is a plain pointer that cannot tell when its object is gone, so guard_ is asked
        // first.
        if (!guard_.Get()) return;
        float v = from_ + (end_ - from_) * e;
        target_->SetFadeAlpha(snapping ? std::round(v) : v);
    }

  private:
    IFadeTarget* target_;
    Ref<Object> guard_;
    float to_, from_ = 0, end_ = 0;
};

// Offsets from the start value at evenly spaced key times, ending on the start value.
class KeyframeDriver : public TweenDriver {
  public:
    using Maker = std::function<std::vector<Vector3>()>;
    KeyframeDriver(Transform* t, Prop prop, Maker maker)
        : t_(t), prop_(prop), maker_(std::move(maker)) {}
    void Start(bool) override {
        from_ = Get(t_.Get(), prop_);
        // The keys are made here, not when the tween is created, so a shake draws its random
        // angles only now. The zeros put around them begin and end the motion on the start value
        // and ensure at least two keys, so size() - 2 in Apply cannot wrap round.
        keys_ = maker_();
        keys_.insert(keys_.begin(), Vector3::Zero());
        keys_.push_back(Vector3::Zero());
    }
    void Apply(float e, bool snapping) override {
        Transform* t = t_.Get();
        if (!t) return;
        // Clamped, since an ease that overshoots would index past the keys. With 5 keys, e = 0.6
        // gives pos 2.4: key 2 blended 0.4 of the way to key 3. At e = 1, pos is 4 and k is held
        // at 3, which lands on the last key.
        float pos = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(keys_.size() - 1);
        size_t k = std::min(static_cast<size_t>(pos), keys_.size() - 2);
        Vector3 v =
            from_ + Vector3::LerpUnclamped(keys_[k], keys_[k + 1], pos - static_cast<float>(k));
        Set(t, prop_, snapping ? Round(v) : v);
    }

  private:
    Ref<Transform> t_;
    Prop prop_;
    Maker maker_;
    Vector3 from_;
    std::vector<Vector3> keys_;
};

Tween Make(std::unique_ptr<TweenDriver> d, float duration, Object* target,
           Ease ease = Ease::OutQuad) {
    TweenSystem* s = TweenSystem::Get();
    if (!s) return {};
    return s->Create(std::move(d), duration, target, ease);
}

Tween MakeVector(Transform* t, Prop prop, int axis, Vector3 to, float duration, const char* what) {
    if (!t) {
        Debug::LogError(Concat("tween: ", what, " of a missing transform"));
        return {};
    }
    // The transform is both what the driver writes and what the tween is bound to, so destroying
    // it ends the tween.
    return Make(std::make_unique<VectorDriver>(t, prop, axis, to), duration, t);
}

// vibrato counts per second and the fraction is dropped: 10 over 0.25 s gives 2. The minimum of 2
// keeps the divisors n and n - 1 in the key makers above zero.
int Shakes(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 to, float d) {
    return MakeVector(t, Prop::Position, -1, to, d, "move");
}
Tween Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    return MakeVector(t, Prop::LocalPosition, -1, to, d, "move");
}
Tween Tweens::MoveX(Transform* t, float to, float d) {
    return MakeVector(t, Prop::Position, 0, {to, 0, 0}, d, "move");
}
Tween Tweens::MoveY(Transform* t, float to, float d) {
    return MakeVector(t, Prop::Position, 1, {0, to, 0}, d, "move");
}
Tween Tweens::MoveZ(Transform* t, float to, float d) {
    return MakeVector(t, Prop::Position, 2, {0, 0, to}, d, "move");
}
Tween Tweens::LocalMoveX(Transform* t, float to, float d) {
    return MakeVector(t, Prop::LocalPosition, 0, {to, 0, 0}, d, "move");
}
Tween Tweens::LocalMoveY(Transform* t, float to, float d) {
    return MakeVector(t, Prop::LocalPosition, 1, {0, to, 0}, d, "move");
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float d) {
    return MakeVector(t, Prop::LocalPosition, 2, {0, 0, to}, d, "move");
}
Tween Tweens::Scale(Transform* t, Vector3 to, float d) {
    return MakeVector(t, Prop::LocalScale, -1, to, d, "scale");
}
Tween Tweens::Scale(Transform* t, float to, float d) {
    return MakeVector(t, Prop::LocalScale, -1, {to, to, to}, d, "scale");
}
Tween Tweens::ScaleX(Transform* t, float to, float d) {
    return MakeVector(t, Prop::LocalScale, 0, {to, 0, 0}, d, "scale");
}
Tween Tweens::ScaleY(Transform* t, float to, float d) {
    return MakeVector(t, Prop::LocalScale, 1, {0, to, 0}, d, "scale");
}
Tween Tweens::ScaleZ(Transform* t, float to, float d) {
    return MakeVector(t, Prop::LocalScale, 2, {0, 0, to}, d, "scale");
}

Tween Tweens::Rotate(Transform* t, Vector3 to, float d) {
    if (!t) {
        Debug::LogError("tween: rotation of a missing transform");
        return {};
    }
    return Make(std::make_unique<RotateDriver>(t, false, to), d, t);
}
Tween Tweens::LocalRotate(Transform* t, Vector3 to, float d) {
    if (!t) {
        Debug::LogError("tween: rotation of a missing transform");
        return {};
    }
    return Make(std::make_unique<RotateDriver>(t, true, to), d, t);
}

Tween Tweens::Fade(IFadeTarget* target, float to, float d) {
    // The object is needed twice, as the driver's guard and as the bound target, so a fade target
    // without one is refused.
    if (!target || !target->FadeObject()) {
        Debug::LogError("tween: fade of a missing target");
        return {};
    }
    return Make(std::make_unique<FadeDriver>(target, to), d, target->FadeObject());
}

// No object is bound, so nothing ends the tween when something the getter or setter captured goes
// away; the caller has to bind one with SetTarget or kill the tween. The getter's value replaces
// the 0 at the start.
Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float d) {
    return Make(std::make_unique<FloatDriver>(std::move(getter), std::move(setter), 0.0f, to), d,
                nullptr);
}

Tween Tweens::Value(float from, float to, float d, std::function<void(float)> setter) {
    return Make(std::make_unique<FloatDriver>(nullptr, std::move(setter), from, to), d, nullptr);
}

Tween Tweens::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    if (!t) {
        Debug::LogError("tween: shake of a missing transform");
        return {};
    }
    int n = Shakes(vibrato, d);
    // Runs later, from the driver's Start, so everything is captured by value.
    auto maker = [n, strength, randomness, fadeOut]() {
        std::vector<Vector3> keys;
        TweenSystem* s = TweenSystem::Get();
        std::uniform_real_distribution<float> turn(-randomness, randomness);
        std::uniform_real_distribution<float> first(0.0f, 360.0f);
        float angle = first(s->Rng());
        for (int k = 0; k < n; ++k) {
            // Each jump points opposite the last one, turned by the random part: after 30 degrees,
            // a turn of 20 gives 230.
            if (k > 0) angle += 180.0f + turn(s->Rng());
            // With n = 5 the factors are 1, 0.8, 0.6, 0.4 and 0.2; the zero key that the driver
            // adds finishes the fade.
            float fade = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f;
            float r = angle * Mathf::Deg2Rad;
            // strength.z has no effect.
            keys.push_back({std::cos(r) * strength.x * fade, std::sin(r) * strength.y * fade, 0});
        }
        return keys;
    };
    // Linear keeps the keys evenly spaced in time; a curved ease would crowd them.
    Tween tw =
        Make(std::make_unique<KeyframeDriver>(t, Prop::LocalPosition, maker), d, t, Ease::Linear);
    if (snapping) tw.SetSnapping();
    return tw;
}

Tween Tweens::ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakePosition(t, d, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                         fadeOut);
}

Tween Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!t) {
        Debug::LogError("tween: punch of a missing transform");
        return {};
    }
    int n = Shakes(vibrato, d);
    float el = Mathf::Clamp01(elasticity);
    auto maker = [n, punch, el]() {
        std::vector<Vector3> keys;
        // Makes n - 1 keys, which with the driver's zeros at both ends give n equal stretches.
        // With n = 4 and el = 0.5 the factors are 1, -0.333 and 0.333: odd keys swing out, even
        // ones swing back, scaled by el.
        for (int k = 1; k < n; ++k) {
            float amp = static_cast<float>(n - k) / static_cast<float>(n - 1);
            float sign = (k % 2 == 1) ? 1.0f : -el;
            keys.push_back(punch * (amp * sign));
        }
        return keys;
    };
    return Make(std::make_unique<KeyframeDriver>(t, Prop::LocalScale, maker), d, t, Ease::Linear);
}

Sequence Tweens::MakeSequence() {
    TweenSystem* s = TweenSystem::Get();
    return s ? s->CreateSequence() : Sequence();
}

// Answers 0 when there is no engine, as it does for a null target.
int Tweens::Kill(Object* target, bool complete) {
    TweenSystem* s = TweenSystem::Get();
    return s ? s->KillTarget(target, complete) : 0;
}

int Tweens::ActiveCount() {
    TweenSystem* s = TweenSystem::Get();
    return s ? s->ActiveCount() : 0;
}

}  // namespace engine
