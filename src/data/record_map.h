// The store of a configuration table: records by ID that keep the table's order, so scans
// walk them as the table lists them. Records are shared: lookups hand out the stored record.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/json.h"

template <class T>
class RecordMap {
  public:
    using Ptr = std::shared_ptr<T>;

    // Adds a record; a second record with the same ID breaks the table's format.
    void Add(int id, Ptr record) {
        if (!index_.emplace(id, record).second)
            throw engine::json::JsonError("ID", "duplicate ID " + std::to_string(id));
        ordered_.push_back(std::move(record));
    }
    // The record of that ID, or none.
    Ptr Find(int id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : it->second;
    }
    // The record of that ID; an absent ID fails with a missing-key error naming the table.
    const Ptr& At(int id, const char* table) const {
        auto it = index_.find(id);
        if (it == index_.end())
            throw std::out_of_range(std::string(table) + ": no record with ID " +
                                    std::to_string(id));
        return it->second;
    }
    bool Contains(int id) const { return index_.count(id) != 0; }
    const std::vector<Ptr>& Ordered() const { return ordered_; }
    size_t size() const { return ordered_.size(); }
    bool empty() const { return ordered_.empty(); }
    void clear() {
        ordered_.clear();
        index_.clear();
    }
    auto begin() const { return ordered_.begin(); }
    auto end() const { return ordered_.end(); }

  private:
    std::vector<Ptr> ordered_;
    std::unordered_map<int, Ptr> index_;
};
