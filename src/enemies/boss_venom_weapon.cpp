/*
 * Slows soldiers caught in the blast by calling their DownSpeed.
 */
#include "enemies/boss_venom_weapon.h"

#include "battle/player_controll.h"

void BossVenomWeapon::OnBlastHit(PlayerControll* soldier) {
    soldier->DownSpeed();
}
