/*
 * Connects the base's setup, updates and waiting detection loop to the engine's start and
 * per-frame calls.
 */
#include "enemies/boss_common.h"

void BossCommon::Start() {
    BossInit();
    StartCoroutine("DetectionPlayer", DetectionPlayer());
    InitSlow();
}

void BossCommon::Update() {
    UpdateBossBase();
    UpdateSlow();
}

engine::Routine BossCommon::DetectionPlayer() {
    return StandardDetection(true);
}
