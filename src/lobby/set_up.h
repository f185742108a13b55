// The lobby's settings screen: music and sound switches saved in the profile, the language
// menu, the store-rating and privacy buttons; and the refresh of every screen's texts.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class SetUp : public engine::Behaviour {
  public:
    static engine::Ref<SetUp> _SetUp;
    static constexpr const char* kController = "Anim/UI/SetUp";
    // The game's page in the application store.
    static constexpr const char* kStorePage = "market://details?id=com.squad.shooter";

    engine::Ref<engine::Animator> anim;  // layer 8: "OpensetUp", "ClosesetUp"
    engine::Ref<engine::Button> BgMask;
    engine::Ref<engine::GameObject> SetupPlane, Commont, music_open, music_close, sound_open,
        sound_close, SetUpNode, LauNode;
    engine::Ref<engine::Text> LocalLange;
    engine::Ref<engine::Transform> ButtonListParent;
    engine::Ref<engine::Scrollbar> ButtonListBar;
    engine::Ref<engine::Button> ComFirmButton, privacyProtocol;
    std::vector<engine::Ref<engine::Button>> ButtonList;
    int ButtonIndex = 0;

    void OpenMusic();
    void CloseMusic();
    void OpenSound();
    void CloseSound();
    void Comment();
    void ChangeToLan();
    void ChangeToSet();
    void InvokeChange();
    void ButtonDown(int i);
    void ButtonListColor();
    void ChangeLangeLaug(int index);
    void ShowLange();
    void FontLaugSize();
    void OpenSetUpPlane();
    void CloseSetUpPlane();
    void CloseSetUpPlane_Ai();
    void PrivacyProtocolButton();
    // Refreshes the texts and font sizes of every screen there is, in a fixed order.
    void UpdataAllText();

    static SetUp* Build(engine::Transform* canvas);

    std::string ClassName() const override { return "SetUp"; }
    ENGINE_METHODS(SetUp, Behaviour, ENGINE_METHOD(SetUp, InvokeChange),
                   ENGINE_METHOD(SetUp, ButtonListColor))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
