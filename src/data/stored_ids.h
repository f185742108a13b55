// Ids read from a save that must name a table record: an entry whose id the table lacks could
// be neither shown nor completed, so it is dropped when the save loads, with a log line.
#pragma once

#include <string>
#include <vector>

#include "data/record_map.h"
#include "engine/log/debug.h"

class StoredIds {
  public:
    // Drops every entry of `list` whose id (`idOf(entry)`) has no record in `table`; `what`
    // names an entry in the message ("event"). Answers how many were dropped.
    template <class Entry, class Rec, class IdOf>
    static size_t DropUnknown(std::vector<Entry>& list, const RecordMap<Rec>& table, IdOf idOf,
                              const std::string& file, const char* what) {
        return std::erase_if(list, [&](const Entry& e) {
            const int id = idOf(e);
            if (table.Contains(id)) return false;
            engine::Debug::LogError(file + ": " + what + " " + std::to_string(id) +
                                    " is not in its table; dropped");
            return true;
        });
    }
};
