/*
 * Assembles one object that carries the save service, the table readers and the data managers, and
 * keeps it alive across scene loads. The order of the AddComponent calls is the order the
 * components depend on: save service first, then readers, then managers. A component moved to
 * another group could wake before the data it reads is there. Callers get the same object however
 * often they ask.
 */
#include "scenes/game_services.h"

#include "data/guide_data.h"
#include "data/player_data_manage.h"
#include "data/read_achievement_data.h"
#include "data/read_buff_data.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_chest_data.h"
#include "data/read_event_data.h"
#include "data/read_gift_pakage_data.h"
#include "data/read_mail_data.h"
#include "data/read_monster_data.h"
#include "data/read_roles_data.h"
#include "data/read_roulette_data.h"
#include "data/read_shop_data.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "data/read_task_data.h"
#include "data/read_text_config.h"
#include "data/read_user_data.h"
#include "data/read_weapon_data.h"
#include "data/seven_day_read_data.h"
#include "data/user_data_manage.h"
#include "data/write_read_d_json_data.h"
#include "economy/achievement_data_manage.h"
#include "economy/chest_data_manage.h"
#include "economy/event_data_manage.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/mail_data_manage.h"
#include "economy/reward_library.h"
#include "economy/roulette_data_manger.h"
#include "economy/seven_day_data_manager.h"
#include "economy/shop_data_manage.h"
#include "economy/task_data_manage.h"
#include "engine/resources/resources.h"
#include "lobby/buff_data_manage.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/roles_data_manage.h"
#include "lobby/special_stage_data_manage.h"

engine::GameObject* GameServices::CreateRoot() {
    // The save service stands for the whole object: it is the first component added, so once its
    // instance is set, the object is found through it. A second call therefore adds no second set
    // of managers.
    if (WriteReadDJsonData::_instance) return WriteReadDJsonData::_instance->GetGameObject();
    engine::GameObject* root = nullptr;
    // The whole object is put together inside this one call, which is why root is declared outside
    // and captured by reference.
    engine::BuildTogether([&] {
        root = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(root);
        // Stays the first component, ahead of everything that loads or saves.
        root->AddComponent<WriteReadDJsonData>();
        root->AddComponent<UserDataManage>();
        // Readers.
        root->AddComponent<ReadStageData>();
        root->AddComponent<ReadSpecialStageData>();
        root->AddComponent<ReadChallengeStageData>();
        root->AddComponent<ReadMonsterData>();
        root->AddComponent<ReadRolesData>();
        root->AddComponent<ReadWeaponData>();
        root->AddComponent<ReadUserData>();
        root->AddComponent<ReadBuffData>();
        root->AddComponent<ReadChestData>();
        root->AddComponent<ReadGiftPakageData>();
        root->AddComponent<ReadShopData>();
        root->AddComponent<ReadTaskData>();
        root->AddComponent<ReadAchievementData>();
        root->AddComponent<ReadEventData>();
        root->AddComponent<ReadMailData>();
        root->AddComponent<ReadRouletteData>();
        root->AddComponent<SevenDayReadData>();
        // The last of the readers. A new table reader belongs in this group, above
        // PlayerDataManage, so that its table is loaded before a manager wakes and asks for it.
        root->AddComponent<ReadTextConfig>();
        // Managers: each reads its save when it wakes.
        root->AddComponent<PlayerDataManage>();
        root->AddComponent<BuffDataManage>();
        root->AddComponent<RolesDataManage>();
        root->AddComponent<GuideData>();
        root->AddComponent<TaskDataManage>();
        root->AddComponent<AchievementDataManage>();
        root->AddComponent<MailDataManage>();
        root->AddComponent<EventDataManage>();
        root->AddComponent<ChestDataManage>();
        root->AddComponent<GiftPakageDataManager>();
        root->AddComponent<ShopDataManage>();
        root->AddComponent<RewardLibrary>();
        root->AddComponent<SpecialStageDataManage>();
        root->AddComponent<ChallengeStageManage>();
        root->AddComponent<RouletteDataManger>();
        // The last of the managers. A new manager goes into this group, after the readers, and
        // after any manager that its own waking relies on.
        root->AddComponent<SevenDayDataManager>();
    });
    return root;
}
