// The common base of the level reward list's cells: the buff cell and the role-unlock cell.
#pragma once

#include "engine/core/behaviour.h"

class CountBase : public engine::Behaviour {
  public:
    bool is_finish = false;  // the row's level is reached; set by the row before SetData
    int id = 0;              // a buff id or a role-table row id
    int TextID = 0;          // the player-level record's ID, for the text keys

    virtual void SetData(int idOrType, int _id) {
        id = idOrType;
        TextID = _id;
    }
};
