// The slide between a list page and its detail page (tasks, mail): the two pages sit side by
// side and move together along x, the list at 0 and the detail a page width to the right, or
// the list a page width to the left and the detail at 0. On game time; y is kept.
#pragma once

namespace engine {
class Transform;
}

class ListDetailSlide {
  public:
    ListDetailSlide() = delete;
    static constexpr float kWidth = 696;
    static constexpr float kSeconds = 0.5f;

    // List out, detail in.
    static void ToDetail(engine::Transform* list, engine::Transform* detail);
    // Detail out, list in.
    static void ToList(engine::Transform* list, engine::Transform* detail);
    // The list shown at once, the detail out of view (a page that opens).
    static void PlaceList(engine::Transform* list, engine::Transform* detail);
};
