// The mailbox: reward letters sent by events, claimed for their gold and diamonds or
// discarded; saved in "MailDataManage.json".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/mail_struct.h"
#include "data/manager_save_file.h"
#include "economy/mail_save.h"
#include "engine/core/behaviour.h"

class MailDataManage : public engine::Behaviour {
  public:
    static engine::Ref<MailDataManage> _instance;
    static constexpr const char* kSaveFile = "MailDataManage.json";

    std::vector<MailSave> _save_data;  // in the order they came, newest last

    // Stores a letter of that mail-table id and saves; an id the table lacks is refused.
    void AddMail(int _mail_id);
    // Grants the letter's rewards, removes it and saves.
    void ReceiveMail(int64_t _once_id);
    // Removes the letter without reward and saves.
    void DeleMail(int64_t _once_id);
    // The mail-table row of the letter with that once-id, or none.
    std::shared_ptr<DataStruct::MailStruct> GetMailData(int64_t _once_id) const;
    void LoadData();
    void SaveData();

    // The save's JSON: one object per letter, in list order.
    engine::json::Json ToSaveJson() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Mends the loaded letters: one marked as being granted, once-ids held twice.
    void MendStoredValues();
    // A once-id later than every one given so far: the clock's milliseconds, or one more than
    // the last id when the clock has not moved past it.
    int64_t NextOnceId();
    static std::shared_ptr<DataStruct::MailStruct> FindRow(int _mail_id);

    ManagerSaveFile save_{kSaveFile};
    int64_t last_once_id_ = 0;
};
