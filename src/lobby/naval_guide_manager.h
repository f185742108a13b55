// Runs the novice guide: the dialogue before the first battle, the closing line in the lobby,
// and the guide-step queries of the battle, its screens and the lobby. Lives with the screens
// that survive scene loads, so its sub-step outlasts the return from the battle.
#pragma once

#include "lobby/naval_guide.h"

class NavalGuideManager : public NavalGuide {
  public:
    static engine::Ref<NavalGuideManager> _inctence;
    static constexpr int kGuideStage = 1001;

    int virtureSetp = 0;  // dialogue sub-step 0-8, in memory only

    // Makes the guide object with its overlay, kept across scene loads (under the given
    // persistent object, or as a root of its own).
    static NavalGuideManager* Create(engine::Transform* persistentParent = nullptr);

    int GetGuidStep() const;
    void SetGuidSetp(int step);
    bool Is_Guide() const { return GetGuidStep() < 2; }
    bool BreakThrough() const { return GetGuidStep() == 0; }
    bool LevelFinish() const { return GetGuidStep() == 1; }
    bool GameInit(bool is_step);
    void StartGuide(int Setp);
    void FirInGame();
    void LevelOneBeginBB();
    void FinishLevelOneBB();
    void PopLevelInfo();
    void ChangeButtonListen();
    void GuiButtonType();
    void LevelOneGameBegin();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
