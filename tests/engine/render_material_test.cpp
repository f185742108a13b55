// Materials as property bags, shared versus per-renderer instances, assets from the manifest,
// graphic materials and line renderers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine_all.h"
#include "engine/render/render_all.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// An assets folder of its own with a material and a sprite manifest, removed after the test.
struct TempAssets {
    // The process id keeps test programs running side by side out of each other's folders. Tests
    // within one process share the name, so each must remove the folder before the next begins.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("squad-render-assets-" + std::to_string(::getpid()));
    TempAssets() {
        std::filesystem::create_directories(dir / "Resources/Manifests");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before an engine reads it.
        std::ofstream(dir / "Resources/Manifests/Materials.json") << R"({
            "FX/Glow": { "shader": "Custom/Glow", "floats": { "_White": 0.5 },
                         "colors": { "_Color": "#FF000080", "_Tint": [0, 1, 0] },
                         "textures": { "_MainTex": "FX/glow" } },
            "UI/Plain": {}
        })";
        std::ofstream(dir / "Resources/Manifests/Sprites.json") << R"({
            "UI/公用/钻石图标": { "width": 64, "height": 32, "pivot": [0, 1] }
        })";
    }
    ~TempAssets() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

class RenderMaterial : public ::testing::Test {
  protected:
    EngineConfig Config() const {
        EngineConfig c;
        c.assetsPath = assets.dir.string();
        c.logEcho = false;
        return c;
    }
    // Must stay declared before the engine. Members are built in this order, so the manifests
    // exist when the engine gets the path, and the folder outlives the engine on the way down.
    TempAssets assets;
    Engine engine{Config()};
};

}  // namespace

TEST_F(RenderMaterial, ManifestAssetsAreSharedByPath) {
    MaterialRef glow = Material::Load("FX/Glow");
    ASSERT_TRUE(glow);
    // Loading a path twice gives the very same object, which is why a change to it is seen by all
    // its users.
    EXPECT_EQ(Material::Load("FX/Glow"), glow);
    EXPECT_EQ(glow->ShaderName(), "Custom/Glow");
    // The name is the last part of the path.
    EXPECT_EQ(glow->Name(), "Glow");
    EXPECT_FLOAT_EQ(glow->GetFloat("_White"), 0.5f);
    // Without a name GetColor reads "_Color". The last two hex digits are the alpha, 0x80 = 128 of
    // 255.
    EXPECT_EQ(glow->GetColor(), Color(1, 0, 0, 128 / 255.0f));
    // Three numbers are enough for a colour; the alpha is then 1.
    EXPECT_EQ(glow->GetColor("_Tint"), Color(0, 1, 0, 1));
    EXPECT_EQ(glow->GetTexture("_MainTex"), "FX/glow");
    EXPECT_FALSE(glow->HasProperty("_Click"));
    // Reading a property the material lacks gives 0 and is no error.
    EXPECT_FLOAT_EQ(glow->GetFloat("_Click"), 0);
    // An empty manifest entry still makes a material, while an unknown path gives null.
    EXPECT_TRUE(Material::Load("UI/Plain"));
    EXPECT_FALSE(Material::Load("FX/Missing"));

    SpriteRef diamond = Sprite::Load("UI/公用/钻石图标");
    ASSERT_TRUE(diamond);
    EXPECT_EQ(Sprite::Load("UI/公用/钻石图标"), diamond);
    EXPECT_EQ(diamond->Name(), "钻石图标");
    EXPECT_FLOAT_EQ(diamond->Width(), 64);
    EXPECT_EQ(diamond->Pivot(), Vector2(0, 1));
    EXPECT_FALSE(Sprite::Load("UI/公用/none"));
}

TEST_F(RenderMaterial, InstanceChangesStayOnTheirRenderer) {
    MaterialRef glow = Material::Load("FX/Glow");
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SkinnedMeshRenderer>();
    a->SetSharedMaterial(glow);
    b->SetSharedMaterial(glow);

    // The first call copies the shared material and puts the copy in the renderer's slot, so
    // SharedMaterial() returns the copy from then on. Later calls return that same copy.
    MaterialRef mine = a->GetMaterial();
    mine->SetFloat("_White", 1);
    EXPECT_NE(mine, glow);
    EXPECT_EQ(mine->Name(), "Glow (Instance)");
    EXPECT_EQ(a->GetMaterial(), mine) << "one instance per renderer";
    EXPECT_EQ(a->SharedMaterial(), mine);
    EXPECT_FLOAT_EQ(glow->GetFloat("_White"), 0.5f);
    EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_White"), 0.5f);

    // A shared change shows everywhere it is shared.
    b->SharedMaterial()->SetFloat("_Shine", 1);
    EXPECT_FLOAT_EQ(Material::Load("FX/Glow")->GetFloat("_Shine"), 1);
    // The copy was made before "_Shine" was set on the original, and it does not follow later
    // changes.
    EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_Shine"), 0);

    // Putting a material back makes the next instance a fresh copy of it.
    a->SetMaterial(glow);
    EXPECT_EQ(a->SharedMaterial(), glow);
    MaterialRef again = a->GetMaterial();
    EXPECT_NE(again, mine);
    // This copy was taken after the shared change, so it has the 1 that the earlier instance
    // lacked.
    EXPECT_FLOAT_EQ(again->GetFloat("_Shine"), 1);

    // Material lists: a swap of the whole list, and instances of every slot.
    MaterialRef plain = Material::Load("UI/Plain");
    a->SetMaterials({plain, glow});
    auto inst = a->GetMaterials();
    ASSERT_EQ(inst.size(), 2u);
    EXPECT_NE(inst[0], plain);
    EXPECT_NE(inst[1], glow);
    EXPECT_EQ(a->SharedMaterials(), inst);

    // No material yet: a blank instance rather than none.
    auto* c = GameObject::Create("C")->AddComponent<MeshRenderer>();
    ASSERT_TRUE(c->GetMaterial());
    // A second call must return the same blank instance, or the value would be written to a copy
    // that nothing holds.
    c->GetMaterial()->SetFloat("_DayTime", 2);
    EXPECT_FLOAT_EQ(c->SharedMaterial()->GetFloat("_DayTime"), 2);
}

TEST_F(RenderMaterial, ShownFollowsEnabledAndActive) {
    GameObject* parent = GameObject::Create("Parent");
    auto* r = GameObject::Create("Body", parent->GetTransform())->AddComponent<MeshRenderer>();
    EXPECT_TRUE(r->IsVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisible());
    r->SetEnabled(true);
    // An inactive parent hides the renderer even though the renderer itself is still enabled.
    parent->SetActive(false);
    EXPECT_FALSE(r->IsVisible());
}

TEST_F(RenderMaterial, GraphicsUseTheDefaultUntilGivenTheirOwn) {
    auto* a = GameObject::CreateWith<RectTransform>("A")->AddComponent<Image>();
    auto* b = GameObject::CreateWith<RectTransform>("B")->AddComponent<Image>();
    EXPECT_TRUE(a->HasDefaultMaterial());
    EXPECT_EQ(a->GetMaterial(), b->GetMaterial());
    // The default is one object used by both images. Copying it first keeps the write below from
    // showing on the other image.
    a->SetMaterial(Material::Copy(a->GetMaterial()));
    EXPECT_FALSE(a->HasDefaultMaterial());
    a->GetMaterial()->SetFloat("_Click", 1);
    EXPECT_FLOAT_EQ(b->GetMaterial()->GetFloat("_Click"), 0);
    // Null does not leave the image without a material but returns it to the shared default, which
    // the "_Click" change never reached.
    a->SetMaterial(nullptr);
    EXPECT_TRUE(a->HasDefaultMaterial());
    EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_Click"), 0);

    b->SetSprite("UI/公用/钻石图标");
    ASSERT_TRUE(b->GetSprite());
    b->SetNativeSize();
    EXPECT_EQ(b->GetRectTransform()->SizeDelta(), Vector2(64, 32));
    // A path that is not found clears the sprite instead of keeping the previous one.
    b->SetSprite("UI/公用/none");
    EXPECT_FALSE(b->GetSprite());
    // Fill amounts above 1 are held at 1.
    b->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(b->FillAmount(), 1);
}

TEST_F(RenderMaterial, LineRendererPoints) {
    auto* line = GameObject::Create("Arc")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(2, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));
    // Points that were never set start at (0, 0, 1), not at the origin.
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 1));
    // Valid indices run from 0 to count - 1, so the count itself is already out of range.
    EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);
    EXPECT_THROW(line->GetPosition(-1), std::out_of_range);
    line->SetPositionCount(1);
    EXPECT_EQ(line->PositionCount(), 1);
    line->GetMaterial()->SetTextureOffset("_MainTex", {0.5f, 1});
    EXPECT_EQ(line->SharedMaterial()->MainTextureOffset(), Vector2(0.5f, 1));
}
