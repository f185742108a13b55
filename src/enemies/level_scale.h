// The level curves of enemy and boss attack and hit points, in single precision. Each band's
// constant is the band below at its boundary, so the curves join without a step.
#pragma once

class LevelScale {
  public:
    static float EnemyAttack(int level);
    static float EnemyHp(int level);
    static float BossAttack(int level);
    static float BossHp(int level);
};
