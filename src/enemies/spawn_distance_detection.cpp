#include "enemies/spawn_distance_detection.h"

void SpawnDistanceDetection::DetectionDistanceWithPlayer(EnemySpwanManager&) {}
void SpawnDistanceDetection::Start() {}
