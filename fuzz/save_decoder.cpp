// Fuzz target of the save decoder: a save file's text read as every manager reads its own.
//
// Input: the plain JSON text of a save body (what a save file holds once deciphered), or a
// save file's enciphered text. The text is read into every manager's save record (the kind is
// not named: each record is tried), and, when it deciphers, its plain text is read the same
// way. A manager catches only the mapper's JsonError, so any other exception escapes into the
// game: that, a sanitizer report, or a record that does not survive the game's own write and
// read back is a finding. The cipher must give back what it enciphered.
#include <functional>
#include <vector>

#include "battle/stage_save_data.h"
#include "data/player_save_data.h"
#include "data/rsa_encryption.h"
#include "economy/achievement_data.h"
#include "economy/chest_data_manage.h"
#include "economy/economy_clock.h"
#include "economy/event_data.h"
#include "economy/gift_pakage_save_data.h"
#include "economy/mail_save.h"
#include "economy/roulette_data_save.h"
#include "economy/seven_day_save_data.h"
#include "economy/shop_save.h"
#include "economy/task_data.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "fuzz_target.h"
#include "lobby/challenge_stage_save_data.h"
#include "lobby/roles_data_manage.h"
#include "lobby/special_stage_save_data.h"

namespace {

using engine::json::Json;
using engine::json::JsonError;

// A record read from the text must be written and read back to the same text, as the game
// does when it saves what it loaded.
template <class T>
void ReadRecord(const char* save, const Json& doc, const std::function<void(const T&)>& more = {}) {
    T record;
    try {
        record = engine::json::FromJson<T>(doc);
    } catch (const JsonError&) {
        return;  // the manager keeps the file aside and starts fresh
    }
    if (more) more(record);
    const std::string written = engine::json::Dump(engine::json::ToJson(record));
    T again;
    try {
        again = engine::json::FromJson<T>(engine::json::Parse(written));
    } catch (const JsonError& e) {
        fuzz::Broken(std::string(save) + ": the game cannot read back what it saves: " + e.what() +
                     "\n  " + written);
    }
    if (engine::json::Dump(engine::json::ToJson(again)) != written)
        fuzz::Broken(std::string(save) + ": a record changes on its way through a save:\n  " +
                     written);
}

void ReadEveryRecord(std::string_view text) {
    Json doc;
    try {
        doc = engine::json::Parse(text);
    } catch (const JsonError&) {
        return;
    }
    ReadRecord<PlayerSaveData>("PlayerDataManage.json", doc);
    ReadRecord<std::vector<StageSaveData>>("StageDataManage.json", doc);
    ReadRecord<ChallengeStageSaveData>("ChallengeStageManage.json", doc);
    ReadRecord<SpecialStageSaveData>("SpecialStageDataManage.json", doc);
    ReadRecord<std::vector<ChestDataManage::Entry>>(
        "ChestDataManage.json", doc, [](const std::vector<ChestDataManage::Entry>& chests) {
            // The manager reads each chest's ready time when it loads.
            for (const auto& chest : chests)
                if (chest) (void)EconomyClock::Parse(chest->_chest_start_time);
        });
    ReadRecord<GiftPakageSaveData>("GigtPakage.json", doc);
    ReadRecord<ShopSave>("ShopDataManage.json", doc);
    ReadRecord<SevenDaySaveData>("SevenDaySigned.json", doc);
    ReadRecord<RouletteDataSave>("RouletteDataSave.json", doc);
    ReadRecord<std::vector<MailSave>>("MailDataManage.json", doc);
    ReadRecord<std::vector<TaskData>>("TaskDataManage.json", doc);
    ReadRecord<std::vector<AchievementData>>("AchievementDataManage.json", doc);
    ReadRecord<std::vector<EventData>>("EventDataManage.json", doc);
    // The roles save is a map by role name, read by the manager's own reader.
    try {
        (void)RolesDataManage::FromSaveJson(std::string(text));
    } catch (const JsonError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The log of a running engine, not standard error, takes what the readers say.
    static engine::Engine engine(fuzz::QuietEngine());
    engine::Debug::ClearLog();
    const std::string_view text = fuzz::Text(data, size);

    ReadEveryRecord(text);

    const std::string sealed = RSAEncryption::Encrypt(text);
    try {
        if (RSAEncryption::Decipher(sealed) != text)
            fuzz::Broken("the cipher does not give back what it enciphered");
    } catch (const RSAEncryption::CipherError& e) {
        fuzz::Broken(std::string("the cipher cannot read what it enciphered: ") + e.what());
    }
    std::string plain;
    try {
        plain = RSAEncryption::Decipher(text);
    } catch (const RSAEncryption::CipherError&) {
        return 0;  // not a save of this key: kept aside by the save service
    }
    ReadEveryRecord(plain);
    return 0;
}
