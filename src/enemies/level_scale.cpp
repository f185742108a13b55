/*
 * Turns a level into attack or hit points through exponential curves built from bands. The first
 * upper bound that fits picks the band, so the tests must stay in ascending order. Enemies and
 * bosses share the curves and differ only at level 0.
 */
#include "enemies/level_scale.h"

#include <cmath>

namespace {
float Pow(float base, int exponent) {
    return std::pow(base, static_cast<float>(exponent));
}

float AttackCurve(int l) {
    if (l <= 20) return Pow(1.125f, l);
    // The exponent counts levels past the band's start: level 21 gives 10.545094 * 1.1, about
    // 11.6.
    if (l <= 50) return 10.545094f * Pow(1.1f, l - 20);
    if (l <= 100) return 184.00569f * Pow(1.075f, l - 50);
    if (l <= 150) return 6843.1396f * Pow(1.05f, l - 100);
    return 78472.84f * Pow(1.05f, l - 150);
}

float HpCurve(int l) {
    if (l <= 50) return Pow(1.13f, l);
    if (l <= 100) return 450.73584f * Pow(1.115f, l - 50);
    if (l <= 150) return 104151.52f * Pow(1.11f, l - 100);
    return 19222720.0f * Pow(1.12f, l - 150);
}
}  // namespace

// The first stage's enemies are a quarter as strong; bosses are not.
float LevelScale::EnemyAttack(int level) {
    return level == 0 ? 0.25f : AttackCurve(level);
}
float LevelScale::EnemyHp(int level) {
    return level == 0 ? 0.25f : HpCurve(level);
}
float LevelScale::BossAttack(int level) {
    return AttackCurve(level);
}
float LevelScale::BossHp(int level) {
    return HpCurve(level);
}
