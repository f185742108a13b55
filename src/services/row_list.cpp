/*
 * Keeps a pool of row objects and stacks them under one parent. Fit drops dead entries, grows the
 * pool from the template, switches rows on or off by index and then calls Layout, which also runs
 * in LateUpdate and ScrollToTop. Layout works from the parent's children rather than from rows_,
 * and seen_ holds the inputs of its last full run so that an unchanged list returns early.
 */
#include "services/row_list.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "services/scoll_listener.h"

void RowList::Prune() {
    std::erase_if(rows_, [](const engine::Ref<engine::GameObject>& row) {
        return !row || row->IsDestroying();
    });
    // Erasing shortens the list, so the count in use is capped: with 5 rows in use and 2 of them
    // gone, it becomes 3.
    inUse_ = std::min(inUse_, static_cast<int>(rows_.size()));
}

void RowList::Fit(int count) {
    Prune();
    count = std::max(0, count);
    if (static_cast<int>(rows_.size()) < count && !unit)
        engine::Debug::LogError("RowList on " + GetTransform()->Path() + " has no row template");
    // Hidden rows count too: with 3 rows made and a count of 5, only 2 are added. If a copy fails,
    // the loop stops and inUse_ settles for the rows that exist.
    while (unit && static_cast<int>(rows_.size()) < count) {
        engine::GameObject* row = engine::Instantiate(unit, GetTransform());
        if (!row) break;
        engine::Transform* t = row->GetTransform();
        t->SetLocalScale({1, 1, 1});
        t->SetLocalRotation(engine::Quaternion::Identity());
        t->SetLocalPosition({0, 0, 0});
        rows_.emplace_back(row);
    }
    inUse_ = std::min(count, static_cast<int>(rows_.size()));
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) rows_[i]->SetActive(i < inUse_);
    Layout();
}

engine::GameObject* RowList::Row(int i) const {
    if (i < 0 || i >= inUse_ || i >= static_cast<int>(rows_.size())) return nullptr;
    // A row destroyed since the last Prune still holds its slot, so a valid index is not enough.
    engine::GameObject* row = rows_[i].Get();
    return row && !row->IsDestroying() ? row : nullptr;
}

int RowList::Made() const {
    return static_cast<int>(std::count_if(
        rows_.begin(), rows_.end(), [](const auto& row) { return row && !row->IsDestroying(); }));
}

void RowList::Clear() {
    for (const auto& row : rows_)
        if (row) engine::Destroy(row.Get());
    rows_.clear();
    inUse_ = 0;
}

void RowList::Layout() {
    engine::RectTransform* parent = engine::RectTransform::Of(GetTransform());
    if (!parent) return;
    // Recorded before the layout's own moves: a layout that moved something runs once more,
    // and only one that found everything in place lets the next ones rest.
    const engine::Rect start = parent->GetRect();
    const Seen now{parent->ChildrenStamp(), start, spacing, padding, fitContent, true};
    if (seen_.valid && now.children == seen_.children && engine::SameBits(start, seen_.area) &&
        engine::SameBits(spacing, seen_.spacing) && engine::SameBits(padding, seen_.padding) &&
        fitContent == seen_.fitContent)
        return;
    seen_ = now;
    std::vector<engine::RectTransform*> placed;
    for (engine::Transform* child : parent->Children()) {
        engine::GameObject* go = child->GetGameObject();
        if (go->IsDestroying() || !go->ActiveSelf()) continue;
        if (engine::RectTransform* rect = engine::RectTransform::Of(child)) placed.push_back(rect);
    }
    if (fitContent) {
        // Three children 100 high with padding 10 and spacing 5 give 20 + 300 + 10 = 330.
        float total = 2 * padding;
        for (engine::RectTransform* rect : placed) total += rect->GetRect().height;
        if (placed.size() > 1) total += spacing * static_cast<float>(placed.size() - 1);
        if (std::fabs(parent->GetRect().height - total) > 1e-4f)
            parent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, total);
    }
    // Read again because the resize may have moved the parent's top edge.
    const engine::Rect area = parent->GetRect();
    float top = area.YMax() - padding;
    for (engine::RectTransform* rect : placed) {
        const engine::Rect own = rect->GetRect();
        const engine::Vector2 pivot = rect->Pivot();
        const engine::Vector3 now = rect->LocalPosition();
        // Converts the wanted edges to a pivot position: with top at 0 and height 100, pivot y 0.5
        // gives -50 and pivot y 1 gives 0.
        const engine::Vector3 at{area.Center().x + (pivot.x - 0.5f) * own.width,
                                 top - (1 - pivot.y) * own.height, now.z};
        if (at.x != now.x || at.y != now.y) rect->SetLocalPosition(at);
        top -= own.height + spacing;
    }
}

engine::ScrollRect* RowList::View() const {
    if (engine::ScrollRect* view = scrollRect.Get()) return view;
    return GetComponentInParent<engine::ScrollRect>();
}

void RowList::ScrollToTop() {
    // The content height must be current before a normalized position is applied to it.
    Layout();
    engine::ScrollRect* view = View();
    if (!view) return;
    // A glide still running would overwrite the value set below.
    if (auto* snap = view->GetComponent<ScollListener>()) snap->StopSnap();
    ScollListener::SetScrollValue(view, 0.999999f);
}
