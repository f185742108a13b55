// One localisation row: section, key and the text in each language (a value record).
#pragma once

#include <string>

#include "engine/json/json.h"

namespace DataStruct {

struct TextFileStruct {
    std::string Type;
    std::string KEY;
    std::string Che;
    std::string Eng;
    std::string Ger;
    std::string Fre;
    std::string Kor;
    std::string Por;
    std::string Spa;
    std::string Ita;
    std::string Jap;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::TextFileStruct, Type, KEY, Che, Eng, Ger, Fre, Kor, Por, Spa, Ita,
                   Jap)
