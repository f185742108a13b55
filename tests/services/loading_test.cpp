// Battle scenes load behind the loading panel: the counter paces the switch to 100 frames
// whatever the load's own speed, the panel outlives the switch until the battle closes it, and
// every load paces from 0 again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_all.h"
#include "engine/ui/ui_all.h"
#include "services/loading_scene.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"
#include "support/engine_fixture.h"

namespace {

constexpr const char* kBattle = "Fight_Level_001";
constexpr const char* kStart = "LoadingTestStart";

// The toolkit and its loading panel on an object kept across loads, in a first scene.
class Loading : public ::testing::Test {
  protected:
    explicit Loading(int asyncLoadFrames = 2) : engine_(Config(asyncLoadFrames)) {
        if (!engine::SceneManager::HasScene(kBattle))
            engine::SceneManager::RegisterScene(kBattle, [] {});
        engine::SceneManager::RegisterScene(kStart, [] {});
        engine::SceneManager::SetSceneLoadedListener([this](const std::string& name) {
            loads_.push_back({name, engine::Time::FrameCount()});
        });
        engine::SceneManager::LoadScene(kStart);
        engine_.Step();
        engine::BuildTogether([&] {
            engine::GameObject* root = engine::GameObject::Create("Services");
            engine::DontDestroyOnLoad(root);
            toolkit_ = root->AddComponent<UIDataManger>();
            engine::Transform* canvas =
                WidgetBuilder::Canvas("Canvas", root->GetTransform(), 100)->GetTransform();
            toolkit_->LoadPlane = LoadingScene::Build(canvas);
        });
        engine_.Step();
        loads_.clear();
    }
    ~Loading() override { engine::SceneManager::SetSceneLoadedListener(nullptr); }
    static engine::EngineConfig Config(int asyncLoadFrames) {
        engine::EngineConfig c = testing_support::QuietConfig();
        c.asyncLoadFrames = asyncLoadFrames;
        return c;
    }
    LoadingScene* Loader() { return toolkit_->LoadPlane->GetComponent<LoadingScene>(); }
    std::string ProgressText() {
        return engine::UI::FindWidget("Services/Canvas/LoadPlane/ProgressText")
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    // Steps until the named scene has loaded; answers the frames stepped, or -1.
    int FramesUntilLoaded(const std::string& scene, int budget = 400) {
        for (int i = 1; i <= budget; ++i) {
            engine_.Step();
            for (const auto& l : loads_)
                if (l.first == scene) return i;
        }
        return -1;
    }

    engine::Engine engine_;
    engine::Ref<UIDataManger> toolkit_;
    std::vector<std::pair<std::string, int>> loads_;
};

TEST_F(Loading, TheBattleTakesOverRightAfterTheHundredthPacingFrameAndThePanelStaysUntilClosed) {
    EXPECT_FALSE(toolkit_->LoadPlane->ActiveSelf());
    toolkit_->InitLoad(kBattle);
    EXPECT_TRUE(toolkit_->LoadPlane->ActiveSelf());
    EXPECT_EQ(ProgressText(), "0%");
    for (unsigned int frame = 1; frame <= 100; ++frame) {
        engine_.Step();
        ASSERT_EQ(Loader()->_nowprocess, frame);
        ASSERT_TRUE(loads_.empty()) << "switched after " << frame << " pacing frames";
    }
    EXPECT_EQ(ProgressText(), "100%");
    EXPECT_FLOAT_EQ(Loader()->_progressBar->FillAmount(), 1.0f);
    EXPECT_TRUE(Loader()->async->AllowSceneActivation());
    // The next frame starts with the new scene, before any of its objects update.
    engine_.Step();
    ASSERT_EQ(loads_.size(), 1u);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kBattle);
    EXPECT_TRUE(Loader()->async->IsDone());

    engine_.RunFrames(30);
    EXPECT_TRUE(toolkit_->LoadPlane->ActiveInHierarchy()) << "the battle has not closed it yet";
    toolkit_->CloseLoad();
    EXPECT_FALSE(toolkit_->LoadPlane->ActiveSelf());
}

TEST_F(Loading, EveryLoadPacesFromZeroAgain) {
    toolkit_->InitLoad(kBattle);
    ASSERT_EQ(FramesUntilLoaded(kBattle), 101);
    toolkit_->CloseLoad();
    loads_.clear();
    toolkit_->InitLoad(kBattle);
    EXPECT_EQ(Loader()->_nowprocess, 0u);
    EXPECT_EQ(ProgressText(), "0%");
    EXPECT_EQ(FramesUntilLoaded(kBattle), 101);
}

TEST_F(Loading, AMissingSceneLeavesThePanelShownAndNothingSwitches) {
    toolkit_->InitLoad("Fight_Level_0999");
    EXPECT_TRUE(engine::Debug::Contains("Fight_Level_0999"));
    engine_.RunFrames(150);
    EXPECT_TRUE(loads_.empty());
    EXPECT_EQ(Loader()->_nowprocess, 0u);
    EXPECT_TRUE(toolkit_->LoadPlane->ActiveSelf());
}

// A load that is ready at once, in two frames or in thirty still switches after 100 frames.
class LoadSpeed : public Loading, public ::testing::WithParamInterface<int> {
  protected:
    LoadSpeed() : Loading(GetParam()) {}
};

TEST_P(LoadSpeed, SwitchesAfterExactlyAHundredFrames) {
    toolkit_->InitLoad(kBattle);
    EXPECT_EQ(FramesUntilLoaded(kBattle), 101) << GetParam() << " frames of loading";
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadSpeed, ::testing::Values(1, 2, 30));

}  // namespace
