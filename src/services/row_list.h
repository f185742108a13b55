// A list of rows: copies of one row template under a parent (a scroll view's content, or a
// container inside it), fitted to a count and kept for reuse, laid out top-down. Put it on the
// parent of the rows.
//
// Rows: `Fit(c)` shows the first c rows made so far and hides the rest; rows still missing are
// made from `unit` under the parent with local scale 1, no rotation and local position zero (the
// layout then places them). The rows in use are the first c, in display order: `Count`,
// `Row(i)`, `Unit<T>(i)`. A hidden row keeps its object and shows again, first, when a later
// count needs it, so each row object keeps its place in the list. `Clear` destroys every row
// made (a screen that rebuilds its rows each time it opens). A screen may hide a row in use
// (one whose data fails); the layout closes the gap and the next `Fit` shows it again. Rows
// keep the template's name: tap one through its transform, `UI::ClickWidget(Row(i)->
// GetTransform())`.
//
// Layout (a vertical layout group with a content-size fitter): every active child of the parent, in
// child order, is stacked from the parent's top edge down, centred across, each at its own height,
// `padding` above the first and below the last and `spacing` between them; the parent's height
// becomes the total (unless `fitContent` is off). Children that are not rows (separator lines
// heading groups of rows) take their place in that order too: a screen moves them with
// `SetSiblingIndex` and the rows flow around them. The layout runs in `Fit`, `ScrollToTop`,
// `Layout` and every LateUpdate, so a child hidden or moved by the screen is placed by the end of
// its frame. It rests while its inputs (the children, their rectangles and local poses, the
// parent's rectangle, the spacing and padding) stay as the last layout found them and that one
// moved nothing. The layout owns the children's positions: a screen moves the parent (to scroll it
// by code), never a child. Without a template a RowList only lays out the children it finds.
//
// Scrolling: `ScrollToTop` puts the view's scroll value at 0.999999 (value 1 is the top) and
// ends a snap that runs (ScollListener). The view is `scrollRect`, or the nearest ScrollRect
// from the parent up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect.h"

namespace engine {
class ScrollRect;
}

class RowList : public engine::Behaviour {
  public:
    engine::PrefabRef unit;  // the row template
    float spacing = 0;
    float padding = 0;
    bool fitContent = true;
    engine::Ref<engine::ScrollRect> scrollRect;

    // Shows the first `count` rows (a negative count counts as 0), making the missing ones.
    // Without a template no row is made: the rows that exist are used and an error is logged.
    void Fit(int count);
    // Rows in use, and row i of them (none out of range).
    int Count() const { return inUse_; }
    engine::GameObject* Row(int i) const;
    template <class T>
    T* Unit(int i) const {
        engine::GameObject* row = Row(i);
        return row ? row->GetComponent<T>() : nullptr;
    }
    // Rows made and not destroyed, in use or hidden.
    int Made() const;
    // Destroys every row made; none is in use afterwards.
    void Clear();
    // Places the parent's active children now.
    void Layout();
    void ScrollToTop();
    engine::ScrollRect* View() const;

  protected:
    void LateUpdate() override { Layout(); }

  private:
    // What a layout started from: while it holds and that layout moved nothing, the children
    // are in place.
    struct Seen {
        uint32_t children = 0;
        engine::Rect area;
        float spacing = 0, padding = 0;
        bool fitContent = true;
        bool valid = false;
    };
    void Prune();
    Seen seen_;
    std::vector<engine::Ref<engine::GameObject>> rows_;  // made, in display order
    int inUse_ = 0;
};
