/*
 * Chooses a model name from Type; other kinds get empty text.
 */
#include "data/monster_struct.h"

namespace DataStruct {

std::string MonsterStruct::GetMonsterModel() const {
    return Type == 1 ? "Monster_1" : "";
}

}  // namespace DataStruct
