// Root object of the table of TextFileStruct records.
#pragma once

#include <vector>

#include "data/text_file_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct TextFileClass {
    std::vector<TextFileStruct> TextFlieData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::TextFileClass, TextFlieData)
