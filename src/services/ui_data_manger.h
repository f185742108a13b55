// The screens' shared toolkit and the little state that crosses scenes: number and duration
// texts, item icons, press highlights and bounces, the loading panel, the battle's coin count,
// the selected stage and the game state. Lives on the persistent root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "services/game_state.h"

namespace engine {
class RectTransform;
}

class UIDataManger : public engine::Behaviour {
  public:
    static engine::Ref<UIDataManger> _UIDataManger;

    // Picture paths of the item types.
    static constexpr const char* kIconFolder = "UI/公用/";
    // The icon-click highlight material (float "_Click": 1 lit, 0 normal).
    static constexpr const char* kClickMaterial = "UI/sharderMesh/IconClick";

    engine::Ref<engine::GameObject> LoadPlane;  // carries LoadingScene
    int LevelID = 0;
    int Now_levelID = -1;
    int Now_leveltype = 0;
    bool is_DiffiUp = false;
    GameState gameState = GameState::Gaming;
    int64_t gameing_coin = 0;
    int _last_gamestate = 0;  // 0 none, 1 victory, 2 defeat
    int _last_levelid = 0;
    bool gift_red_show = true;
    bool gift_red_show_ex = true;

    // The icon burst.
    std::vector<engine::Vector2> move_pos;
    std::vector<float> move_Scale;
    std::vector<engine::Vector3> move_Rote;
    std::vector<engine::Ref<engine::GameObject>> move_obj;
    engine::Vector3 move_start;
    engine::Vector3 move_end;
    int dimondsTim = 0;

    // Whole up to 1000, then K, M, B or T with at most five characters before the suffix.
    static std::string UnitConversion(float number);
    // Whole below 1000, then k, m, b or t, with "," for the decimal point.
    static std::string AchiveChange(int64_t number);
    // Seconds as "HH:mm:ss" (type 0), "HH:mm" (1) or "mm:ss" (2); hours wrap at 24.
    static std::string ToDate(double time, int type);
    // Resizes a rectangle around its pivot.
    static void SetRectTransformDeltaSize(engine::RectTransform* trans, engine::Vector2 newSize);

    // Shows the loading panel and loads the scene behind it.
    void InitLoad(const std::string& scence_name);
    void CloseLoad();

    void InitGameingCoin();
    void AddGameingCoin(int64_t m_coin, engine::Vector2 pos);

    // The picture of an item type (type 5: the chest of that id); none, logged, when missing.
    engine::SpriteRef GetTypeSprite(int _type, int _box_id);

    // Press highlight on the object's image; `is_destroy` drops the material on release.
    void AddTriggersListenerLight(engine::GameObject* obj, bool is_destroy);
    void ButtonDownLight(engine::GameObject* obj);
    void ButtonUp(engine::GameObject* obj);
    // Press bounce: up to 1.1 and back in 0.2 s.
    void ButtonScale(engine::GameObject* obj);

    // Screens at least twice as tall as wide.
    bool Is_FullScreen() const;
    void UIPosition(engine::Transform* UI_obj, float m_length);

    // Six copies of the icon template burst out around `start` under `obj_parent` and fly to
    // `end`.
    void Diamond_An(const engine::PrefabRef& obj, engine::Transform* obj_parent,
                    engine::Vector3 start, engine::Vector3 end, int m_number);
    void DimondsIconAni();

    ENGINE_METHODS(UIDataManger, Behaviour, ENGINE_METHOD(UIDataManger, DimondsIconAni))

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Gives the image its own highlight material when it still uses the default one; answers
    // whether it now has a material of its own.
    static bool EnsureClickMaterial(engine::GameObject* obj);
};
