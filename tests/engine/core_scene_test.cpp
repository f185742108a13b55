// Scenes, templates, resources, input and application settings.
#include <fstream>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Counts in statics, so the numbers can still be read after the object that raised them is gone.
class Marker : public Behaviour {
  public:
    static int awakes;
    static int destroys;
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};
int Marker::awakes = 0;
int Marker::destroys = 0;

class SceneTest : public EngineTest {
  protected:
    SceneTest() {
        // The counters outlive each test, so they start from zero here. Otherwise a result would
        // depend on which tests ran before.
        Marker::awakes = Marker::destroys = 0;
        // Registering stores the builder only. Its objects are made when a load of that name takes
        // effect.
        SceneManager::RegisterScene("TestA", [] {
            GameObject::Create("fromA")->AddComponent<Marker>();
            GameObject::Create("alsoA");
        });
        SceneManager::RegisterScene("TestB", [] { GameObject::Create("fromB"); });
    }
};

TEST_F(SceneTest, KeptObjectSurvivesALoadAndTheOthersGo) {
    SceneManager::LoadScene("TestA");
    EXPECT_EQ(GameObject::Find("fromA"), nullptr);  // takes effect next frame
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestA");
    auto* kept = GameObject::Create("kept");
    auto* keptChild = GameObject::Create("child", kept->GetTransform());
    // Called on the child on purpose: the whole tree stays, so both "kept" and "kept/child" are
    // found after the load.
    DontDestroyOnLoad(keptChild);  // keeps its root
    Ref<GameObject> a(GameObject::Find("fromA"));
    // Ends the test if the object was not found, since a handle that was null from the start would
    // also pass the EXPECT_FALSE after the load.
    ASSERT_TRUE(a);
    SceneManager::LoadScene("TestB");
    Step();
    EXPECT_FALSE(a);
    // Only fromA carries a Marker, so one destruction is the right count even though alsoA goes
    // too.
    EXPECT_EQ(Marker::destroys, 1);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_NE(GameObject::Find("kept/child"), nullptr);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
    EXPECT_EQ(GameObject::Find("alsoA"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("TestA");
    // Set before the first Step, so the load cannot finish on its own. It stops at 0.9 and builds
    // nothing until the flag is set again.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->Progress(), 0.0f);
    Step(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::Find("fromA"), nullptr);
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(GameObject::Find("fromA"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingHappens) {
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_TRUE(Debug::Contains("Nowhere"));
    // The failed load leaves no active scene, as none was loaded before it.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
}

TEST_F(SceneTest, TemplatesBuildAndWakeInsideInstantiate) {
    // The builder makes its objects under the parent it is given and returns the root, which
    // Instantiate then names and places.
    Resources::RegisterPrefab("Prefab/Test/Thing", [](Transform* parent) {
        auto* root = GameObject::Create("Thing", parent);
        GameObject::Create("Part", root->GetTransform())->AddComponent<Marker>();
        return root;
    });
    auto prefab = Resources::LoadPrefab("Prefab/Test/Thing");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(Resources::LoadPrefab("Prefab/Test/Missing"), nullptr);
    auto* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    // The position is a world position. With the parent at x = 10, a world x of 1 becomes a local
    // x of 1 - 10 = -9.
    auto* made = Instantiate(prefab, {1, 2, 3}, Quaternion::Identity(), parent->GetTransform());
    // No Step has run, so the part was woken inside the Instantiate call.
    EXPECT_EQ(Marker::awakes, 1);
    EXPECT_EQ(made->Name(), "Thing(Clone)");
    EXPECT_EQ(made->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(made->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(made->GetTransform()->LocalPosition(), Vector3(-9, 2, 3));
    EXPECT_THROW(Instantiate(nullptr), NullReferenceError);
}

TEST_F(SceneTest, TextAssetsAndManifestsMissAnswersNone) {
    EXPECT_FALSE(Resources::LoadText("Json/definitely_not_here"));
    // Paths that climb out of the folder or start at the root give no text, just like a name that
    // does not exist.
    EXPECT_FALSE(Resources::LoadText("../../etc/passwd"));
    EXPECT_FALSE(Resources::LoadStreamingText("/etc/passwd"));
    EXPECT_EQ(Resources::LoadAsset("Sprites", "UI/none"), nullptr);
}

TEST_F(SceneTest, InjectedInputTakesEffectNextFrame) {
    // A tap lasts one frame: the key is down in the next frame and up in the one after. Nothing
    // can be seen before the first Step.
    Input::TapKey(KeyCode::A);
    Input::SetAxis("Horizontal", 0.5f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);  // axes hold
    // Unlike a tap, a press holds over several frames until ReleaseKey, and the release also shows
    // one Step later.
    Input::PressKey(KeyCode::Escape);
    Step(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(SceneTest, ApplicationSettingsAndDataFolder) {
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_EQ(SystemInfo::ProcessorFrequency(), 2400);
    std::ofstream(Application::PersistentDataPath() + "/probe.txt") << "x";
    EXPECT_TRUE(std::ifstream(Application::PersistentDataPath() + "/probe.txt").good());
    // The address is only added to a list here, which the next line counts.
    Application::OpenURL("https://example.invalid/");
    EXPECT_EQ(Application::OpenedUrls().size(), 1u);
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST(EngineProcess, OnlyOneEngineAtATimeAndItsDataFolderGoesWithIt) {
    // Declared outside the block so that the path can still be checked after the engine is gone.
    std::string folder;
    {
        Engine e(testing_support::QuietConfig());
        // The constructor throws while another engine lives. The first one stays usable, as the
        // folder check below shows.
        EXPECT_THROW(Engine second(testing_support::QuietConfig()), std::logic_error);
        folder = Application::PersistentDataPath();
        EXPECT_TRUE(std::filesystem::exists(folder));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
}

}  // namespace
