#include "services/loading_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/widget_builder.h"

engine::GameObject* LoadingScene::Build(engine::Transform* parent) {
    engine::RectTransform* plane = WidgetBuilder::Stretch("LoadPlane", parent);
    engine::GameObject* go = plane->GetGameObject();
    auto* loading = go->AddComponent<LoadingScene>();
    // The background takes every touch: nothing below the panel can be pressed while loading.
    WidgetBuilder::Mask("Background", plane, {0.05f, 0.05f, 0.08f, 1});
    engine::Image* bar = WidgetBuilder::Image("ProgressBar", plane, {800, 40}, {0, -600});
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    loading->_progressBar = bar;
    loading->_progressText = WidgetBuilder::Text("ProgressText", plane, {400, 80}, {0, -520}, 44);
    loading->ShowProgress();
    go->SetActive(false);
    return go;
}

void LoadingScene::ShowProgress() {
    if (_progressText) _progressText->SetText(std::to_string(_nowprocess) + "%");
    if (_progressBar) _progressBar->SetFillAmount(static_cast<float>(_nowprocess) / 100.0f);
}

void LoadingScene::Update() {
    if (!async) return;
    unsigned int target =
        async->Progress() >= 0.9f ? 100u : static_cast<unsigned int>(async->Progress() * 100.0f);
    if (_nowprocess < target) ++_nowprocess;
    if (_nowprocess == 100) async->SetAllowSceneActivation(true);
    ShowProgress();
}

engine::Routine LoadingScene::loadScene(std::string m_Scenename) {
    // Every load paces from 0: a panel that finished one load must not let the next scene
    // take over on its first frame.
    _nowprocess = 0;
    ShowProgress();
    async = engine::SceneManager::LoadSceneAsync(m_Scenename);
    async->SetAllowSceneActivation(false);
    // A named awaiter: GCC 12 destroys a temporary holding a shared pointer in a co_await
    // expression twice.
    engine::WaitAsync wait{async};
    co_await wait;
}
