/*
 * Publishes the component through the static _instance on Awake and clears it on destruction.
 */
#include "data/user_data_manage.h"

#include "data/instance_field.h"

engine::Ref<UserDataManage> UserDataManage::_instance;

void UserDataManage::Awake() {
    InstanceField::Publish(_instance, this);
}

void UserDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}
