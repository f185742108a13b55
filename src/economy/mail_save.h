// One letter of the mailbox as saved in "MailDataManage.json"; the keys are these fields, in
// this order.
#pragma once

#include <cstdint>

#include "engine/json/json.h"

struct MailSave {
    int64_t _once_id = 0;  // UTC milliseconds when it was added, unique within the mailbox
    int _id = 0;           // its row of the mail table
    bool is_receive = false;
};

ENGINE_JSON_RECORD(MailSave, _once_id, _id, is_receive)
