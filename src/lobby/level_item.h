// One marker of the stage map: its stage, its look (locked, newest, cleared, boss, special),
// the selection it makes when tapped, and the special marker's countdown.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/physics/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/scroll_rect.h"

class LevelItem : public engine::Behaviour {
  public:
    static constexpr const char* kTag = "LevelUI";

    int LevelID = 0;
    int index = 0;       // ordinal; -1 for the special marker
    int levelType = 0;   // 0 ordinary, 1 boss, 2 special
    int scenceType = 0;  // map number
    int specialType = 0;
    bool is_Unlock = false;  // tappable
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::MeshRenderer> renderer;  // the marker's own mesh
    engine::Ref<engine::GameObject> Unlock_Obj, Unlocked_Obj, surprised_obj, clickEffect;
    engine::Vector3 sale{0.3f, 0.14f, 0.28f};
    engine::Vector3 sale_1{0.3f, 0.3f, 0.3f};
    static constexpr const char* color_1 = "#BEDE75";
    static constexpr const char* color_2 = "#9684D1";
    static constexpr const char* color_3 = "#51BEFF";
    static constexpr const char* color_4 = "#7AAB23";
    float wait = 0.5f;
    engine::Ref<engine::GameObject> boss_model;  // the small boss on a boss marker

    void InitLevelData(int m_index, int M_LevelID, int m_levelType, int m_scenceType,
                       int m_specialType);
    // Selects this marker without a tap.
    void InitSelectData();
    // A tap on the marker, delivered by the map's tap handler.
    void OnPointerClick();
    static bool IsVisible(const engine::Bounds& bounds, const engine::Camera& camera);
    void UpdateData(engine::Vector2 value);
    void SetMainColor(const char* hex);

    // "#RRGGBB" as a colour.
    static engine::Color HexColor(const char* hex);

  protected:
    void Start() override;

  private:
    void InitSelectState();
    void InitBossModel();
    engine::Routine SpecialCountdown();
};
