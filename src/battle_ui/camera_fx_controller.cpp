/*
 * Storage for the shared instance that Awake sets and OnDestroy clears.
 */
#include "battle_ui/camera_fx_controller.h"

engine::Ref<CameraFXController> CameraFXController::_instance;
