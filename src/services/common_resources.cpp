/*
 * Publishes this object as the shared instance from Start until its destruction.
 */
#include "services/common_resources.h"

engine::Ref<CommonResources> CommonResources::_instance;

void CommonResources::Start() {
    _instance = engine::Ref<CommonResources>(this);
}

void CommonResources::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}
