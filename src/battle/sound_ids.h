// The effect sounds the battle plays, by their number in the game's effect-sound list. The
// audio manager's `EffectSoundType` names them; once it is built these become its members.
#pragma once

enum class EffectSoundType;

namespace SoundIds {
constexpr EffectSoundType Of(int n) {
    return static_cast<EffectSoundType>(n);
}
constexpr EffectSoundType AR_Shoot = Of(1);             // EffectSoundType.AR_Shoot
constexpr EffectSoundType SG_Shoot = Of(2);             // EffectSoundType.SG_Shoot
constexpr EffectSoundType ElectricShock_Shoot = Of(3);  // EffectSoundType.ElectricShock_Shoot
constexpr EffectSoundType Grenade_Shoot = Of(4);        // EffectSoundType.Grenade_Shoot
constexpr EffectSoundType RPG_Shoot = Of(5);            // EffectSoundType.RPG_Shoot
constexpr EffectSoundType FlameThrower_Shoot = Of(6);   // EffectSoundType.FlameThrower_Shoot
constexpr EffectSoundType HG_Shoot = Of(8);             // EffectSoundType.HG_Shoot
constexpr EffectSoundType RF_Shoot = Of(9);             // EffectSoundType.RF_Shoot
constexpr EffectSoundType Grenade_boom = Of(12);        // EffectSoundType.Grenade_boom
constexpr EffectSoundType RPG_boom = Of(13);            // EffectSoundType.RPG_boom
}  // namespace SoundIds
