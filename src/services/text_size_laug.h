// Fits the font sizes of some texts of other screens to one language, once when it starts.
#pragma once

#include "engine/core/behaviour.h"

class TextSizeLaug : public engine::Behaviour {
  public:
    int LanugeType = 0;  // 1 German, 2 French, 3 Korean, 4 Portuguese, 5 Japanese, 6 Italian

    void GreLauge();
    void FreLauge();
    void KorLauge();
    void ProLauge();
    void JapLauge();
    void ItaLauge();

  protected:
    void Start() override;
};
