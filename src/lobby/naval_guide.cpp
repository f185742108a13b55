/*
 * Builds a guide overlay from code and moves its speech boxes in and out over a darkened
 * background. BuildOverlay creates the widgets and has to run before the show and hide calls can
 * have any effect. The calls for the three speech parts bundle their widgets and go through
 * SetPart, which handles the background, settles old animations, and then switches the part
 * directly or through PartIn and PartOut. The background's state is shared between the parts,
 * while the drag hint is switched on its own.
 */
#include "lobby/naval_guide.h"

#include "data/read_text_config.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_widgets.h"
#include "services/type_writer.h"

using namespace LobbyWidgets;

// The overlay's animations run on real time: the battle's start countdown stops game time while
// the background is still fading out.

namespace {

constexpr float kBackgroundAlpha = 0.8f;
constexpr engine::Color kChiefColour(121 / 255.0f, 1 / 255.0f, 91 / 255.0f);
constexpr engine::Color kJerryColour(9 / 255.0f, 63 / 255.0f, 137 / 255.0f);
constexpr engine::Color kNoHandColour(0, 98 / 255.0f, 60 / 255.0f);

// A box or hand image drawn over the overlay that lets touches through to its button.
engine::GameObject* Picture(const char* name, engine::Transform* parent, engine::Vector2 size,
                            engine::Vector2 pos = {0, 0}) {
    auto* go = Panel(name, parent, size, pos);
    go->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return go;
}

// Passes a null object through as a null image.
engine::Image* ImageOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

// Ends the part's running animation at its end state, so a new one starts from rest.
void Settle(std::initializer_list<engine::GameObject*> objs) {
    for (engine::GameObject* o : objs) {
        if (o) engine::Tweens::Kill(o, true);
    }
}

}  // namespace

void NavalGuide::BuildOverlay() {
    auto* root = GetGameObject();
    // A canvas already on the object is kept with its own sorting order; 100 applies only to one
    // added here.
    if (!root->GetComponent<engine::Canvas>())
        root->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    auto* layer = Panel("ThisLayer", root->GetTransform(), {1080, 1920});
    // Anchors at opposite corners with a size delta of 0 stretch the layer over its parent, so the
    // 1080 by 1920 given above no longer sets its size.
    engine::RectTransform::Of(layer)->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(layer)->SetSizeDelta({0, 0});
    layer->AddComponent<engine::Button>();
    layer->SetActive(false);
    _thisLayer = layer;
    // Each part starts inactive and shares one frame size; only its position differs.
    auto part = [&](const char* name, engine::Vector2 pos) {
        auto* obj = Rect(name, root->GetTransform(), {900, 500}, pos);
        obj->SetActive(false);
        return obj;
    };
    auto* chief = part("Chief", {0, -500});
    _chiefObj = chief;
    _chiefWaiteBg = Picture("WaiteBg", chief->GetTransform(), {800, 300});
    _chiefVioletBg = Picture("VioletBg", chief->GetTransform(), {800, 300});
    _chiefHand = Picture("Hand", chief->GetTransform(), {200, 300}, {-350, 100});
    // The text is a child of the coloured box, so it travels with the box without a move of its
    // own.
    _chiefBBText = Label("Text", _chiefVioletBg->GetTransform(), {760, 260});
    auto* jerry = part("Jerry", {0, -500});
    _jerryObj = jerry;
    _jerryWaiteBg = Picture("WaiteBg", jerry->GetTransform(), {800, 300});
    _jerryBlueBg = Picture("BlueBg", jerry->GetTransform(), {800, 300});
    _jerryHand = Picture("Hand", jerry->GetTransform(), {200, 300}, {350, 100});
    _jerryBBText = Label("Text", _jerryBlueBg->GetTransform(), {760, 260});
    auto* noHand = part("NoHand", {0, 0});
    _noHandObj = noHand;
    _noHandWaiteBg = Picture("WaiteBg", noHand->GetTransform(), {800, 300});
    _noHandGreeBg = Picture("GreeBg", noHand->GetTransform(), {800, 300});
    _noHandText = Label("Text", _noHandGreeBg->GetTransform(), {760, 260});
    auto* drag = part("8Obj", {0, -300});
    _8Obj = drag;
    _8Text = Label("Text", drag->GetTransform(), {600, 80});
    auto* bar = Rect("Scrollbar", root->GetTransform(), {20, 260}, {420, -500});
    _scr = bar->AddComponent<engine::Scrollbar>();
    ani = root->AddComponent<engine::Animator>();
    ani->SetController(kController);
    root->AddComponent<TypeWriter>();
}

void NavalGuide::Start() {
    Invoke("ShowDragText", 0.2f);
}

// Runs 0.2 seconds after Start through Invoke, by name, so renaming the method means changing that
// string too. If the text table is absent by then, the label stays as it is.
void NavalGuide::ShowDragText() {
    if (_8Text && ReadTextConfig::_instance)
        _8Text->SetText(ReadTextConfig::_instance->GetTextLanguage("UI", "DrageMobile"));
}

void NavalGuide::SetBackground(bool show) {
    if (!_thisLayer) return;
    // Two parts leaving together fade the background out once.
    if (!show && !backgroundIn_ && background_.IsActive()) return;
    // Finishing the old fade also runs its completion, which may switch the layer off. That has to
    // happen before the show branch switches it on, or the layer would end up hidden.
    background_.Kill(true);
    backgroundIn_ = show;
    auto* image = _thisLayer->GetComponent<engine::Image>();
    // The completion runs later, so it holds its own reference and tests it in case the layer is
    // gone by then.
    engine::Ref<engine::GameObject> layer = _thisLayer;
    if (show) {
        // The colour is reset because an earlier fade-out leaves the alpha at 0.
        image->SetColor(engine::Color::Black());
        _thisLayer->SetActive(true);
        background_ = engine::Tweens::Fade(image, kBackgroundAlpha, animTime);
    } else {
        background_ = engine::Tweens::Fade(image, 0, animTime).OnComplete([layer] {
            if (layer) layer->SetActive(false);
        });
    }
    background_.SetUnscaledTime();
}

// backshow lets one part replace another over a steady background: hide the first and show the
// second, both with false, and only the boxes change. The background is handled before the null
// test, so it follows even when the part is missing.
void NavalGuide::SetPart(const PartWidgets& part, bool show, bool backshow, bool layerAni) {
    if (backshow) SetBackground(show);
    if (!part.obj) return;
    // Needed before either path, since a running exit ends by switching the part off and could
    // hide one that was just shown.
    Settle(
        {part.white, part.coloured, part.hand, part.text ? part.text->GetGameObject() : nullptr});
    if (!layerAni) {
        part.obj->SetActive(show);
        return;
    }
    if (show) {
        PartIn(part);
    } else {
        PartOut(part);
    }
}

// Brings the two boxes together from opposite sides. If moveDes were 50 and both rested at y 0,
// the white box would start at 50 and the coloured one at -50.
void NavalGuide::PartIn(const PartWidgets& part) {
    using engine::Tweens;
    part.obj->SetActive(true);
    engine::Transform* white = part.white->GetTransform();
    engine::Transform* coloured = part.coloured->GetTransform();
    // The current positions are taken as the resting places, so a box caught halfway through a
    // move would settle in the wrong spot.
    const engine::Vector3 pw = white->LocalPosition();
    const engine::Vector3 pc = coloured->LocalPosition();
    const engine::Vector3 up(0, moveDes, 0);
    white->SetLocalPosition(pw + up);
    coloured->SetLocalPosition(pc - up);
    engine::Image* whiteImage = ImageOf(part.white);
    engine::Image* colouredImage = ImageOf(part.coloured);
    whiteImage->SetColor(engine::Color(1, 1, 1, 0));
    engine::Color c = part.colour;
    // Chief and Jerry start this box at alpha 0 and fade it in; NoHand passes 1, so its box is
    // solid from the first frame.
    c.a = part.colouredAlpha;
    colouredImage->SetColor(c);
    if (part.hand) part.hand->GetTransform()->SetLocalScale({0, 0, 0});
    engine::Sequence seq = Tweens::MakeSequence();
    // The joined tweens run together for animTime. The hand follows for twice that, making 3 *
    // animTime in all, or just animTime for a part without a hand.
    seq.Append(Tweens::LocalMove(white, pw, animTime))
        .Join(Tweens::Fade(whiteImage, 1, animTime))
        .Join(Tweens::LocalMove(coloured, pc, animTime))
        .Join(Tweens::Fade(colouredImage, 1, animTime));
    if (part.hand) seq.Append(Tweens::Scale(part.hand->GetTransform(), 1, 2 * animTime));
    seq.SetUnscaledTime();
}

// Reverses the entrance: the hand shrinks first, then the boxes part and fade. This takes 2 *
// animTime with a hand and animTime without.
void NavalGuide::PartOut(const PartWidgets& part) {
    using engine::Tweens;
    engine::Transform* white = part.white->GetTransform();
    engine::Transform* coloured = part.coloured->GetTransform();
    const engine::Vector3 pw = white->LocalPosition();
    const engine::Vector3 pc = coloured->LocalPosition();
    const engine::Vector3 up(0, moveDes, 0);
    engine::Sequence seq = Tweens::MakeSequence();
    if (part.hand) seq.Append(Tweens::Scale(part.hand->GetTransform(), 0, animTime));
    seq.Append(Tweens::LocalMove(white, pw + up, animTime))
        .Join(Tweens::Fade(ImageOf(part.white), 0, animTime))
        .Join(Tweens::LocalMove(coloured, pc - up, animTime))
        .Join(Tweens::Fade(ImageOf(part.coloured), 0, animTime));
    // Half the duration makes the text disappear before the box behind it.
    if (part.text) seq.Join(Tweens::Fade(part.text, 0, animTime / 2));
    // The callback outlives this call, so it captures references it can test instead of raw
    // pointers.
    engine::Ref<engine::GameObject> obj(part.obj);
    engine::Ref<engine::Transform> w(white), c(coloured);
    seq.AppendCallback([obj, w, c, pw, pc] {
        if (obj) obj->SetActive(false);
        // The boxes return to rest once hidden. Without this the next entrance would read the
        // shifted places as rest, and the boxes would drift by moveDes with each exit.
        if (w) w->SetLocalPosition(pw);
        if (c) c->SetLocalPosition(pc);
    });
    seq.SetUnscaledTime();
}

void NavalGuide::SetChiefLayerActive(bool show, bool backshow, bool layerAni) {
    SetPart({_chiefObj.Get(), _chiefWaiteBg.Get(), _chiefVioletBg.Get(), _chiefHand.Get(), nullptr,
             kChiefColour, 0},
            show, backshow, layerAni);
}
void NavalGuide::SetJerryLayerActive(bool show, bool backshow, bool layerAni) {
    SetPart({_jerryObj.Get(), _jerryWaiteBg.Get(), _jerryBlueBg.Get(), _jerryHand.Get(), nullptr,
             kJerryColour, 0},
            show, backshow, layerAni);
}
void NavalGuide::SetNoHandObj(bool show, bool backshow, bool layerAni) {
    // With no hand given, the hand steps in both animations are skipped.
    SetPart({_noHandObj.Get(), _noHandWaiteBg.Get(), _noHandGreeBg.Get(), nullptr,
             _noHandText.Get(), kNoHandColour, 1},
            show, backshow, layerAni);
}
void NavalGuide::Set8Obj(bool show) {
    if (_8Obj) _8Obj->SetActive(show);
}
