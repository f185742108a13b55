#include "engine/physics/uniform_grid.h"

#include <algorithm>

namespace engine {

void UniformGrid::Reset(float cellSize) {
    cellSize_ = cellSize > 0 ? cellSize : 4;
    items_.clear();
    cells_.clear();
    big_.clear();
    empty_ = true;
    minX_ = minZ_ = 0;
    maxX_ = maxZ_ = -1;
}

bool UniformGrid::IsBig(const CellRange& r) const {
    if (r.x0 <= -kLimit || r.z0 <= -kLimit || r.x1 >= kLimit || r.z1 >= kLimit) return true;
    int64_t w = static_cast<int64_t>(r.x1) - r.x0 + 1, h = static_cast<int64_t>(r.z1) - r.z0 + 1;
    return w * h > kBigCells;
}

void UniformGrid::Add(uint32_t id, const CellRange& r) {
    Item& item = items_[id];
    item.range = r;
    item.big = IsBig(r);
    if (item.big) {
        big_.push_back(id);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) cells_[Key(x, z)].push_back(id);
    if (empty_) {
        minX_ = r.x0, minZ_ = r.z0, maxX_ = r.x1, maxZ_ = r.z1;
        empty_ = false;
    } else {
        minX_ = std::min(minX_, r.x0);
        minZ_ = std::min(minZ_, r.z0);
        maxX_ = std::max(maxX_, r.x1);
        maxZ_ = std::max(maxZ_, r.z1);
    }
}

void UniformGrid::Drop(uint32_t id, const CellRange& r) {
    auto erase = [id](std::vector<uint32_t>& v) {
        auto it = std::find(v.begin(), v.end(), id);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (items_[id].big) {
        // The wide list keeps its order: queries offer it first.
        big_.erase(std::remove(big_.begin(), big_.end(), id), big_.end());
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            erase(it->second);
            if (it->second.empty()) cells_.erase(it);
        }
}

void UniformGrid::Insert(uint32_t id, const Bounds& box) {
    if (id >= items_.size()) items_.resize(id + 1);
    if (items_[id].present) Drop(id, items_[id].range);
    items_[id].present = true;
    Add(id, RangeOf(box));
}

void UniformGrid::Update(uint32_t id, const Bounds& box) {
    if (!Contains(id)) {
        Insert(id, box);
        return;
    }
    CellRange r = RangeOf(box);
    const CellRange& old = items_[id].range;
    if (r.x0 == old.x0 && r.z0 == old.z0 && r.x1 == old.x1 && r.z1 == old.z1) return;
    Drop(id, old);
    Add(id, r);
}

void UniformGrid::Remove(uint32_t id) {
    if (!Contains(id)) return;
    Drop(id, items_[id].range);
    items_[id].present = false;
}

}  // namespace engine
