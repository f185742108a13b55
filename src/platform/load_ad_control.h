// The game's one waiting and failure overlay for rewarded videos: a grey mask that swallows
// touches, a waiting panel and a failure panel with one line of text, over every screen.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class LoadADControl : public engine::Behaviour {
  public:
    static engine::Ref<LoadADControl> _instance;
    // Resource path of the overlay's template.
    static constexpr const char* kTemplate = "UI/LoadADControl";

    // The overlay's widget tree, hidden: LoadADControl (its own canvas above every screen) /
    // Gray_Mask, Loading / AD图标, LoadFailed / 文本1, 关闭 (the close button).
    static engine::GameObject* Build(engine::Transform* parent);

    engine::Ref<engine::GameObject> Gray_Mask;
    engine::Ref<engine::GameObject> Loading;     // child "AD图标" marks a wait for a video
    engine::Ref<engine::GameObject> LoadFailed;  // child "文本1" carries the message

    // 0 a wait for a video (AD icon shown), 1 for anything else (hidden), other: as it was.
    void OpenLoading(int LoadingType);
    void CloseLoading();
    // 0 "加载失败", 1 "失败", 2 the localised no-network text, other: the text as it was.
    void OpenLoadFailed(int LoadingType);
    void CloseLoadFailed();
    void OpenGrayMask();
    void CloseGrayMask();
    // The wait's time-out: a waiting panel still showing turns into the failure message; a
    // wait for a video also ends the video request that is still waiting.
    void CloseLoadingWithOutTime();

    std::string ClassName() const override { return "LoadADControl"; }
    ENGINE_METHODS(LoadADControl, Behaviour, ENGINE_METHOD(LoadADControl, CloseLoading),
                   ENGINE_METHOD(LoadADControl, CloseLoadFailed),
                   ENGINE_METHOD(LoadADControl, OpenGrayMask),
                   ENGINE_METHOD(LoadADControl, CloseGrayMask),
                   ENGINE_METHOD(LoadADControl, CloseLoadingWithOutTime))

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void PlayState(const char* state);
    static void Show(const engine::Ref<engine::GameObject>& obj, bool show);
};
