// The broad phase of the physics: items filed by their extent on the x-z plane in square
// cells. Items wider than a few cells (the ground) sit in one list that every query offers, as
// do items too far from the others to share a window of cells with them. The cells are a dense
// window over the filed items that grows as they spread, so a cell is found by its index and
// keeps its list's storage while items come and go.
#pragma once

#include <cmath>
#include <cstdint>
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
        // A box over more cells than there are filed items: offer those that reach into it.
        if ((static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.z1) - r.z0 + 1) >
            static_cast<int64_t>(filed_)) {
            for (uint32_t id = 0; id < items_.size(); ++id) {
                const Item& it = items_[id];
                if (it.present && !it.big && it.range.x0 <= r.x1 && r.x0 <= it.range.x1 &&
                    it.range.z0 <= r.z1 && r.z0 <= it.range.z1)
                    visit(id);
            }
            return;
        }
        for (int z = r.z0; z <= r.z1; ++z) {
            const std::vector<uint32_t>* row = &cells_[Index(r.x0, z)];
            for (int x = r.x0; x <= r.x1; ++x, ++row)
                for (uint32_t id : *row) visit(id);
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
        if (!(crossed <= static_cast<float>(occupied_))) {
            for (uint32_t id = 0; id < items_.size(); ++id)
                if (items_[id].present && !items_[id].big) visit(id);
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
            for (uint32_t id : cells_[Index(cell[0], cell[1])]) visit(id);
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
    // The window holds at most this many cells; an item that would stretch it further is
    // filed with the wide ones.
    static constexpr int64_t kWindowCells = 1 << 16;

    // The cell (x, z) of the window, which holds it.
    size_t Index(int x, int z) const {
        return static_cast<size_t>(z - winZ_) * static_cast<size_t>(winW_) +
               static_cast<size_t>(x - winX_);
    }
    // Makes the window hold the range, answering false when it would grow too large.
    bool Hold(const CellRange& r);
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
    std::vector<std::vector<uint32_t>> cells_;  // the window, row by row along z
    int winX_ = 0, winZ_ = 0, winW_ = 0, winH_ = 0;
    size_t filed_ = 0;     // items in cells
    size_t occupied_ = 0;  // cells with an item
    std::vector<uint32_t> big_;
    bool empty_ = true;                                // no item was ever filed in cells
    int minX_ = 0, minZ_ = 0, maxX_ = -1, maxZ_ = -1;  // cells ever occupied
};

}  // namespace engine
