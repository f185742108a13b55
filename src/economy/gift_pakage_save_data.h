// The saved state of the five gift packs: the first-gift packs, the limited-time packs and the
// ids of the packs that are done.
#pragma once

#include <memory>
#include <vector>

#include "economy/gift_data.h"
#include "economy/shared_record_json.h"
#include "engine/json/json.h"

struct GiftPakageSaveData {
    std::vector<std::shared_ptr<GiftData>> ShowGiftList;    // packs 1 and 2
    std::vector<std::shared_ptr<GiftData>> ExpessGiftList;  // packs 3, 4 and 5
    std::vector<int> _get_gift_list;                        // each id at most once

    // The stored pack of that id; a fresh unstored pack for an id outside 1 to 5.
    std::shared_ptr<GiftData> GetGiftDataByID(int id) const;
    bool IsDone(int id) const;
    void AddDone(int id);
    void RemoveDone(int id);
};

ENGINE_JSON_RECORD(GiftPakageSaveData, ShowGiftList, ExpessGiftList, _get_gift_list)
