#include "lobby/naval_guide.h"

#include "data/read_text_config.h"
#include "lobby/lobby_widgets.h"

using namespace LobbyWidgets;

void NavalGuide::BuildOverlay() {
    auto* root = GetGameObject();
    if (!root->GetComponent<engine::Canvas>())
        root->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    auto* layer = Panel("ThisLayer", root->GetTransform(), {1080, 1920});
    engine::RectTransform::Of(layer)->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(layer)->SetSizeDelta({0, 0});
    layer->AddComponent<engine::Button>();
    layer->SetActive(false);
    _thisLayer = layer;
    auto part = [&](const char* name, engine::Vector2 pos) {
        auto* obj = Rect(name, root->GetTransform(), {900, 500}, pos);
        obj->SetActive(false);
        return obj;
    };
    auto* chief = part("Chief", {0, -500});
    _chiefObj = chief;
    _chiefWaiteBg = Rect("WaiteBg", chief->GetTransform(), {800, 300});
    _chiefVioletBg = Rect("VioletBg", chief->GetTransform(), {800, 300});
    _chiefHand = Rect("Hand", chief->GetTransform(), {200, 300}, {-350, 100});
    _chiefBBText = Label("Text", _chiefVioletBg->GetTransform(), {760, 260});
    auto* jerry = part("Jerry", {0, -500});
    _jerryObj = jerry;
    _jerryWaiteBg = Rect("WaiteBg", jerry->GetTransform(), {800, 300});
    _jerryBlueBg = Rect("BlueBg", jerry->GetTransform(), {800, 300});
    _jerryHand = Rect("Hand", jerry->GetTransform(), {200, 300}, {350, 100});
    _jerryBBText = Label("Text", _jerryBlueBg->GetTransform(), {760, 260});
    auto* noHand = part("NoHand", {0, 0});
    _noHandObj = noHand;
    _noHandWaiteBg = Rect("WaiteBg", noHand->GetTransform(), {800, 300});
    _noHandGreeBg = Rect("GreeBg", noHand->GetTransform(), {800, 300});
    _noHandText = Label("Text", _noHandGreeBg->GetTransform(), {760, 260});
    auto* drag = part("8Obj", {0, -300});
    _8Obj = drag;
    _8Text = Label("Text", drag->GetTransform(), {600, 80});
    auto* bar = Rect("Scrollbar", root->GetTransform(), {20, 260}, {420, -500});
    _scr = bar->AddComponent<engine::Scrollbar>();
    ani = root->AddComponent<engine::Animator>();
}

void NavalGuide::Start() {
    Invoke("ShowDragText", 0.2f);
}

void NavalGuide::ShowDragText() {
    if (_8Text && ReadTextConfig::_instance)
        _8Text->SetText(ReadTextConfig::_instance->GetTextLanguage("UI", "DrageMobile"));
}

void NavalGuide::SetBackground(bool show) {
    if (!_thisLayer) return;
    auto* image = _thisLayer->GetComponent<engine::Image>();
    if (show) {
        image->SetColor(engine::Color(0, 0, 0, 0.8f));
        _thisLayer->SetActive(true);
    } else {
        image->SetColor(engine::Color(0, 0, 0, 0));
        _thisLayer->SetActive(false);
    }
}

void NavalGuide::SetPart(engine::GameObject* obj, bool show, bool backshow) {
    if (backshow) SetBackground(show);
    if (obj) obj->SetActive(show);
}

void NavalGuide::SetChiefLayerActive(bool show, bool backshow, bool /*layerAni*/) {
    SetPart(_chiefObj.Get(), show, backshow);
}
void NavalGuide::SetJerryLayerActive(bool show, bool backshow, bool /*layerAni*/) {
    SetPart(_jerryObj.Get(), show, backshow);
}
void NavalGuide::SetNoHandObj(bool show, bool backshow, bool /*layerAni*/) {
    SetPart(_noHandObj.Get(), show, backshow);
}
void NavalGuide::Set8Obj(bool show) {
    if (_8Obj) _8Obj->SetActive(show);
}
