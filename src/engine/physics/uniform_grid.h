// The broad phase of the physics: items filed by their extent on the x-z plane in square
// cells. Items wider than a few cells (the ground) sit in one list that every query offers.
#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/bounds.h"

namespace engine {

class UniformGrid {
  public:
    explicit UniformGrid(float cellSize = 4) : cellSize_(cellSize) {}

    float CellSize() const { return cellSize_; }
    // Empties the grid and takes a new cell size; items must be inserted again.
    void Reset(float cellSize);

    void Insert(uint32_t id, const Bounds& box);
    void Update(uint32_t id, const Bounds& box);
    void Remove(uint32_t id);
    bool Contains(uint32_t id) const { return id < items_.size() && items_[id].present; }

    // Offers every item that may touch the box (an item may be offered more than once).
    template <class F>
    void Query(const Bounds& box, F&& visit) const {
        for (uint32_t id : big_) visit(id);
        if (empty_) return;
        CellRange r = RangeOf(box);
        r.x0 = std::max(r.x0, minX_);
        r.z0 = std::max(r.z0, minZ_);
        r.x1 = std::min(r.x1, maxX_);
        r.z1 = std::min(r.z1, maxZ_);
        if (r.x0 > r.x1 || r.z0 > r.z1) return;
        // A box over more cells than are occupied: walk the occupied ones instead.
        if ((static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.z1) - r.z0 + 1) >
            static_cast<int64_t>(cells_.size())) {
            for (const auto& [key, ids] : cells_) {
                int x = static_cast<int32_t>(key >> 32),
                    z = static_cast<int32_t>(key & 0xFFFFFFFFu);
                if (x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1)
                    for (uint32_t id : ids) visit(id);
            }
            return;
        }
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) {
                auto it = cells_.find(Key(x, z));
                if (it == cells_.end()) continue;
                for (uint32_t id : it->second) visit(id);
            }
    }

    // Offers the items of the wide list, then those of the cells a ray crosses, cell by cell
    // in the order it enters them. `visit(id)` is called per item; `more(t)` is asked before
    // each next cell with the distance at which the ray enters it and stops the walk on false.
    template <class F, class M>
    void QueryRay(Vector3 origin, Vector3 dir, float maxDistance, F&& visit, M&& more) const {
        for (uint32_t id : big_) visit(id);
        if (empty_) return;
        // Clip the ray to the occupied cells.
        float lo = 0, hi = maxDistance;
        float ext[2][2] = {{minX_ * cellSize_, (maxX_ + 1) * cellSize_},
                           {minZ_ * cellSize_, (maxZ_ + 1) * cellSize_}};
        float o[2] = {origin.x, origin.z}, d[2] = {dir.x, dir.z};
        for (int i = 0; i < 2; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < ext[i][0] || o[i] > ext[i][1]) return;
                continue;
            }
            float t1 = (ext[i][0] - o[i]) / d[i], t2 = (ext[i][1] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            lo = std::max(lo, t1);
            hi = std::min(hi, t2);
        }
        if (lo > hi) return;
        // A ray across more cells than are occupied (a long one over a sparse world): offer
        // every filed item instead, unordered.
        float flat = std::fabs(d[0]) + std::fabs(d[1]);
        float crossed = flat < 1e-12f ? 1 : flat * (hi - lo) / cellSize_ + 2;
        if (!(crossed <= static_cast<float>(cells_.size()))) {
            for (const auto& [key, ids] : cells_)
                for (uint32_t id : ids) visit(id);
            return;
        }
        float start[2] = {o[0] + d[0] * lo, o[1] + d[1] * lo};
        int cell[2], step[2];
        float next[2], delta[2];
        for (int i = 0; i < 2; ++i) {
            cell[i] = CellOf(start[i]);
            cell[i] = std::clamp(cell[i], i == 0 ? minX_ : minZ_, i == 0 ? maxX_ : maxZ_);
            if (std::fabs(d[i]) < 1e-12f) {
                step[i] = 0;
                next[i] = delta[i] = INFINITY;
            } else {
                step[i] = d[i] > 0 ? 1 : -1;
                float boundary = (cell[i] + (d[i] > 0 ? 1 : 0)) * cellSize_;
                next[i] = (boundary - o[i]) / d[i];
                delta[i] = cellSize_ / std::fabs(d[i]);
            }
        }
        for (;;) {
            auto it = cells_.find(Key(cell[0], cell[1]));
            if (it != cells_.end())
                for (uint32_t id : it->second) visit(id);
            int axis = next[0] < next[1] ? 0 : 1;
            float t = next[axis];
            if (!(t <= hi) || !more(t)) return;
            cell[axis] += step[axis];
            next[axis] += delta[axis];
            if (cell[0] < minX_ || cell[0] > maxX_ || cell[1] < minZ_ || cell[1] > maxZ_) return;
        }
    }

  private:
    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    struct Item {
        CellRange range;
        bool present = false;
        bool big = false;
    };
    static constexpr int kBigCells = 64;
    static constexpr int kLimit = 1 << 20;  // cells beyond this from the origin count as wide

    static uint64_t Key(int x, int z) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
    }
    int CellOf(float v) const {
        float c = std::floor(v / cellSize_);
        if (!(c > -kLimit)) return -kLimit;
        if (!(c < kLimit)) return kLimit;
        return static_cast<int>(c);
    }
    CellRange RangeOf(const Bounds& box) const {
        Vector3 lo = box.Min(), hi = box.Max();
        return {CellOf(lo.x), CellOf(lo.z), CellOf(hi.x), CellOf(hi.z)};
    }
    bool IsBig(const CellRange& r) const;
    void Add(uint32_t id, const CellRange& r);
    void Drop(uint32_t id, const CellRange& r);

    float cellSize_;
    std::vector<Item> items_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> big_;
    bool empty_ = true;                                // no item was ever filed in cells
    int minX_ = 0, minZ_ = 0, maxX_ = -1, maxZ_ = -1;  // cells ever occupied
};

}  // namespace engine
