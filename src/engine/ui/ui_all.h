// Everything game code uses of the UI module: widget trees on canvases, laid out by rect
// transforms, with graphics (image, text), controls (button, toggle, slider, scrollbar),
// scroll views, canvas groups and pointer triggers. Nothing is drawn; draw order is still
// kept, because it decides which widget a touch meets: the hierarchy order (parents under
// their children, later siblings on top), later and higher-ordered canvases over earlier ones.
// Touches (injected through Input, or `UI::ClickWidget` / `UI::Tap`) go through the hit test
// and the pointer flow of `UISystem`; a raycast-target image over a button (a mask) stops the
// touch there. The UI's own per-frame work runs after LateUpdate. Each class's header states
// its rules.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
