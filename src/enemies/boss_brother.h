// What the two brother bosses share: each watches its brother's hit flash and answers it with
// a buff of its own for a few seconds, which then cools down; and each must still know
// whether its brother died after the brother's object is gone, since their deaths count as a
// pair.
#pragma once

#include <memory>

#include "enemies/boss_base_class.h"

class BossBrother : public BossBaseClass {
  public:
    float _buff_time;
    float _buff_CD;
    float _buff_used = 0;
    bool is_used_skill = false;

    // Makes the two bosses brothers of each other.
    static void Pair(BossBrother& a, BossBrother& b);

  protected:
    BossBrother(float buffTime, float buffCd)
        : _buff_time(buffTime), _buff_CD(buffCd), buffLength_(buffTime) {}

    // The brother while its object exists.
    BossBaseClass* Brother() const { return brother_.Get(); }
    // The brother died, or there never was one: a lone brother fights and counts alone.
    bool BrotherDead() const { return !brotherMark_ || *brotherMark_; }
    bool HasBrother() const { return brotherMark_ != nullptr; }
    int BrotherId() const { return brotherId_; }

    // The per-frame watch: a brother showing its hit flash starts the buff unless it cools
    // down; the buff ends when its time runs out, the cooldown when its clock reaches it.
    void WatchBrother();
    virtual void StartBuff() = 0;
    virtual void EndBuff() = 0;

    // The pair's death up to the kill count: coins, then `buffEffect` hidden when there is
    // one, then the shared leaving, and this boss marked dead for its brother.
    void DieAsBrother(engine::GameObject* buffEffect = nullptr);

  private:
    float buffLength_;
    engine::Ref<BossBaseClass> brother_;
    int brotherId_ = 0;
    std::shared_ptr<bool> deadMark_ = std::make_shared<bool>(false);
    std::shared_ptr<bool> brotherMark_;
};
