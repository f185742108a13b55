// Root object of the table of MailStruct records.
#pragma once

#include <vector>

#include "data/mail_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct MailClass {
    std::vector<MailStruct> mailData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::MailClass, mailData)
