// A developer readout of the memory figures in the screen's corner: reserved, allocated and
// reserved-but-unused memory in MB, refreshed every `UpdateTime` seconds of the UTC clock.
// Nothing is drawn headless; the three labels are kept for whoever reads them.
#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/time/clock.h"
#include "engine/ui/rect.h"

class Ram_Display : public engine::Behaviour {
  public:
    struct Style {
        engine::Color textColor = engine::Color::Black();
        int fontSize = 40;
    };
    struct Label {
        engine::Rect rect;
        std::string text;
    };

    float UpdateTime = 1;
    int fontsize = 40;
    engine::Color fontcolor = engine::Color::Black();
    engine::DateTime firetime;  // UTC of the last refresh; 1970-01-01 00:00:00 at first
    float TotalReservedMemory = 0;
    float TotalAllocatedMemory = 0;
    float TotalUnusedReservedMemory = 0;

    const Style& GetStyle() const { return style_; }
    const std::array<Label, 3>& Labels() const { return labels_; }

  protected:
    void Awake() override;
    // The interface pass of the frame: refresh when due, then lay out the three labels.
    void LateUpdate() override;

  private:
    static std::string General(float value);
    Style style_;
    std::array<Label, 3> labels_;
};
