/*
 * Files ids by the range of cells their boxes cover, in a dense window of cells that grows as
 * items spread. Items too wide, too far out or impossible to fit in the window go to one separate
 * list. Add and Drop must see the same range for an id, so the range is stored with the item and
 * replaced only after Drop has used it.
 */
#include "engine/physics/uniform_grid.h"

#include <algorithm>

namespace engine {

void UniformGrid::Reset(float cellSize) {
    // Zero, negative and NaN sizes all fall back to 4.
    cellSize_ = cellSize > 0 ? cellSize : 4;
    items_.clear();
    cells_.clear();
    winX_ = winZ_ = winW_ = winH_ = 0;
    filed_ = occupied_ = 0;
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

// Makes the window cover the range, or returns false with the window unchanged, upon which Add
// uses the wide list.
bool UniformGrid::Hold(const CellRange& r) {
    if (winW_ > 0 && r.x0 >= winX_ && r.z0 >= winZ_ && r.x1 < winX_ + winW_ && r.z1 < winZ_ + winH_)
        return true;
    // The union with what is held, with room to spread on the sides that grow, so that a
    // crowd walking off the window moves it seldom.
    int64_t x0 = r.x0, z0 = r.z0, x1 = r.x1, z1 = r.z1;
    if (winW_ > 0) {
        x0 = std::min<int64_t>(x0, winX_);
        z0 = std::min<int64_t>(z0, winZ_);
        x1 = std::max<int64_t>(x1, winX_ + winW_ - 1);
        z1 = std::max<int64_t>(z1, winZ_ + winH_ - 1);
    }
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > kWindowCells) return false;
    // A first item of 2 by 2 cells gets a slack of 8 on each side, so the window starts at 18 by
    // 18.
    const int64_t slackX = std::max<int64_t>(8, (x1 - x0 + 1) / 2),
                  slackZ = std::max<int64_t>(8, (z1 - z0 + 1) / 2);
    int64_t nx0 = r.x0 < winX_ || winW_ == 0 ? x0 - slackX : x0;
    int64_t nz0 = r.z0 < winZ_ || winW_ == 0 ? z0 - slackZ : z0;
    int64_t nx1 = r.x1 >= winX_ + winW_ || winW_ == 0 ? x1 + slackX : x1;
    int64_t nz1 = r.z1 >= winZ_ + winH_ || winW_ == 0 ? z1 + slackZ : z1;
    // If the slack would pass the limit, the bare union is used, which was found to fit above.
    if ((nx1 - nx0 + 1) * (nz1 - nz0 + 1) > kWindowCells) nx0 = x0, nz0 = z0, nx1 = x1, nz1 = z1;
    std::vector<std::vector<uint32_t>> cells(
        static_cast<size_t>((nx1 - nx0 + 1) * (nz1 - nz0 + 1)));
    const int w = static_cast<int>(nx1 - nx0 + 1);
    // Cells keep their world coordinates. The new window contains the old one, so the offsets are
    // never negative, and the old origin and width must stay in place until this copy is done.
    for (int z = 0; z < winH_; ++z)
        for (int x = 0; x < winW_; ++x)
            cells[static_cast<size_t>(winZ_ + z - nz0) * static_cast<size_t>(w) +
                  static_cast<size_t>(winX_ + x - nx0)] =
                std::move(cells_[static_cast<size_t>(z) * static_cast<size_t>(winW_) +
                                 static_cast<size_t>(x)]);
    cells_ = std::move(cells);
    winX_ = static_cast<int>(nx0);
    winZ_ = static_cast<int>(nz0);
    winW_ = w;
    winH_ = static_cast<int>(nz1 - nz0 + 1);
    return true;
}

void UniformGrid::Add(uint32_t id, const CellRange& r) {
    Item& item = items_[id];
    item.range = r;
    // IsBig is asked first, so that a range beyond the limits never makes the window grow.
    item.big = IsBig(r) || !Hold(r);
    if (item.big) {
        big_.push_back(id);
        return;
    }
    ++filed_;
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) {
            std::vector<uint32_t>& cell = cells_[Index(x, z)];
            if (cell.empty()) ++occupied_;
            cell.push_back(id);
        }
    // These bounds only widen; dropping items does not shrink them, and Reset starts them over.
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
    // The stored flag decides, because an item can be listed as wide merely for lack of room in
    // the window, which its range alone does not show.
    if (items_[id].big) {
        // The wide list keeps its order: queries offer it first.
        big_.erase(std::remove(big_.begin(), big_.end(), id), big_.end());
        return;
    }
    --filed_;
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) {
            std::vector<uint32_t>& cell = cells_[Index(x, z)];
            auto it = std::find(cell.begin(), cell.end(), id);
            if (it == cell.end()) continue;
            *it = cell.back();
            cell.pop_back();
            if (cell.empty()) --occupied_;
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
    // A move within the same cells ends here, which keeps small moves cheap.
    if (r.x0 == old.x0 && r.z0 == old.z0 && r.x1 == old.x1 && r.z1 == old.z1) return;
    // old refers into the item itself, so Drop has to use it before Add overwrites the range.
    Drop(id, old);
    Add(id, r);
}

void UniformGrid::Remove(uint32_t id) {
    if (!Contains(id)) return;
    Drop(id, items_[id].range);
    items_[id].present = false;
}

}  // namespace engine
