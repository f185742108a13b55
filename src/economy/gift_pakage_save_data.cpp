/*
 * Finds a pack by its id's fixed place in one of two lists, and treats the vector of done ids as a
 * set.
 */
#include "economy/gift_pakage_save_data.h"

#include <algorithm>

std::shared_ptr<GiftData> GiftPakageSaveData::GetGiftDataByID(int id) const {
    const std::vector<std::shared_ptr<GiftData>>* list = nullptr;
    size_t index = 0;
    // Place alone decides the match: id 4 reads ExpessGiftList[1]. A list too short or a null
    // entry falls through to the fresh pack, so the result is never null.
    if (id == 1 || id == 2) {
        list = &ShowGiftList;
        index = static_cast<size_t>(id - 1);
    } else if (id >= 3 && id <= 5) {
        list = &ExpessGiftList;
        index = static_cast<size_t>(id - 3);
    }
    if (list && index < list->size() && (*list)[index]) return (*list)[index];
    return std::make_shared<GiftData>();
}

bool GiftPakageSaveData::IsDone(int id) const {
    return std::find(_get_gift_list.begin(), _get_gift_list.end(), id) != _get_gift_list.end();
}

void GiftPakageSaveData::AddDone(int id) {
    if (!IsDone(id)) _get_gift_list.push_back(id);
}

void GiftPakageSaveData::RemoveDone(int id) {
    std::erase(_get_gift_list, id);
}
