// The shop window: three tabs (free diamonds and diamond packs, chests bought for diamonds,
// props), opened on the diamond tab from the lobby's diamond counter and on the prop tab from
// the prop panel.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class PopupWindow;
class RowList;
class DimondsUnit;

class ShopLayer : public engine::Behaviour {
  public:
    static engine::Ref<ShopLayer> _shared;
    static ShopLayer* _instence() { return _shared.Get(); }
    static constexpr const char* kController = "Anim/UI/ShopLayer";

    engine::Ref<engine::Button> _dimondsButton, _boxButton, _proButton, _closeButton;
    engine::Ref<engine::Image> _dimondsImage, _boxImage, _proImage, _bgImage, _mark;
    std::string _spDimondsYes = "UI/Shop/钻石页签_选中", _spDimondsNo = "UI/Shop/钻石页签",
                _spBoxYes = "UI/Shop/宝箱页签_选中", _spBoxNo = "UI/Shop/宝箱页签",
                _spProYes = "UI/Shop/道具页签_选中", _spProNo = "UI/Shop/道具页签",
                _spDimondsBG = "UI/Shop/钻石背景", _spChesBoxBG = "UI/Shop/宝箱背景",
                _spProBG = "UI/Shop/道具背景";
    engine::Ref<engine::GameObject> _dimondsLayer, _boxLayer, _proLayer, _thisLayer;
    engine::Ref<engine::Text> _tapText;
    engine::Ref<engine::Animator> animButtonScale;
    bool isAnim = true;
    // The rows of the three pages, fitted to the shop table.
    engine::Ref<RowList> _dimondsUnitList, _boxUnitList, _proUnitList;
    engine::Ref<PopupWindow> popup;

    static ShopLayer* Build(engine::Transform* canvas);

    void ShowThisLayer();
    void ShowThisLayerInPro();
    void OnDimondsButton(bool sound);
    void OnBoxButton(bool sound);
    void OnProButton(bool sound);
    void SetData();
    void SetDimondsData();
    void SetDimondsFreeData();
    void SetBoxData();
    void SetProData();
    void GetText();
    void SetAnimPlayer(bool play);
    void SetBoxUnitButton(bool) {}
    void OnClose();
    // The window is up (opening, open or closing).
    bool IsShown() const;
    DimondsUnit* FreeRow() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Tab(int tab, bool sound);
    void Open();
};
