// The lobby panel of the challenge mode: medals with a red dot when an exchange offer is within
// reach, the difficulty's picture, the level reached out of 15, the week's time left, the
// attempts left, and the fight button (one more battle for a video when no attempt is left).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/challenge_stage_save_data.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class ChallengeLayer : public engine::Behaviour {
  public:
    static engine::Ref<ChallengeLayer> _instence;
    static constexpr int kLevels = 15;  // levels shown per difficulty

    engine::Ref<engine::GameObject> thisLayer, buttonMove;
    engine::Ref<engine::Text> challengeText, medalText, levelText, levelProText, refreshText,
        fightText, fightTime, tapCloseText;
    engine::Ref<engine::GameObject> medalButton, fightButton, closeButton, redPoint, adImage;
    engine::Ref<engine::Image> levelImage, levelImage_1;
    engine::Ref<engine::Animator> anim;
    ChallengeStageSaveData data;
    bool is_show = false;

    void ShowThisLayer(bool isChallenge);
    void SetData();
    void GetText();
    void FontLaugSize();
    static bool RedPointShow(const ChallengeStageSaveData& data);
    static std::string GetSpriteByDifficult(int difficulty);
    void RefreshTimeFac();
    void OpenFightButton();
    void OnAnimOver();
    void OnFightButton();
    void OnChangeDimonsButton();
    void OnCloseButton();
    // Starts the battle of the saved difficulty and level; with no such level it logs and the
    // panel stays.
    void BossFightAgain();

    static ChallengeLayer* Build(engine::Transform* canvas);

    std::string ClassName() const override { return "ChallengeLayer"; }
    ENGINE_METHODS(ChallengeLayer, Behaviour, ENGINE_METHOD(ChallengeLayer, OpenFightButton),
                   ENGINE_METHOD(ChallengeLayer, OnAnimOver))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine RefreshTime();
    void SetFightInteractable(bool on);
};
