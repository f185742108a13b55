/*
 * Builds the rating pop-up hidden, fills its texts and wires its buttons when it starts, and
 * closes it with a short animation. The comment button opens the store page, closes the pop-up and
 * marks the profile; a tap on the mask around the body only closes it.
 */
#include "services/comment_pop.h"

#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/widget_builder.h"

engine::Ref<CommentPop> CommentPop::_instence;

engine::GameObject* CommentPop::Build(engine::Transform* parent) {
    engine::RectTransform* root = WidgetBuilder::Stretch("CommentPop", parent);
    auto* pop = root->GetGameObject()->AddComponent<CommentPop>();
    engine::Image* mask = WidgetBuilder::Mask("Mask", root, {0, 0, 0, 0.6f});
    mask->GetGameObject()->AddComponent<engine::Button>();
    pop->_mask = mask;
    engine::GameObject* body = WidgetBuilder::Image("Body", root, {860, 640})->GetGameObject();
    pop->_showLayer = body;
    engine::Transform* b = body->GetTransform();
    pop->_title = WidgetBuilder::Text("Title", b, {760, 90}, {0, 240}, 52);
    pop->_desText = WidgetBuilder::Text("Describe", b, {760, 260}, {0, 40}, 40);
    engine::Text* caption = nullptr;
    pop->_commentButton =
        WidgetBuilder::Button("CommentButton", b, {360, 120}, {0, -220}, "Comment", &caption);
    pop->_commentText = caption;
    // Only the mask and body are switched off. The root stays active, so the component on it can
    // still start and subscribe its buttons.
    mask->GetGameObject()->SetActive(false);
    body->SetActive(false);
    return root->GetGameObject();
}

void CommentPop::Awake() {
    _instence = engine::Ref<CommentPop>(this);
}

void CommentPop::OnDestroy() {
    // Clears the shared reference only if it still points here, so destroying an older pop-up does
    // not unset a newer one.
    if (_instence.Get() == this) _instence.Reset();
}

void CommentPop::Start() {
    // Without the text reader the built texts stay, such as "Comment" on the button.
    if (ReadTextConfig* texts = ReadTextConfig::_instance.Get()) {
        if (_title) _title->SetText(texts->GetTextLanguage("UI", "Rating"));
        if (_desText) _desText->SetText(texts->GetTextLanguage("UI", "ComentDes"));
        if (_commentText) _commentText->SetText(texts->GetTextLanguage("UI", "Comment"));
    }
    engine::Ref<CommentPop> self(this);
    if (_commentButton)
        _commentButton->OnClick().Subscribe([self] { self->OnCommentButton(); }, this);
    if (_mask)
        if (auto* maskButton = _mask->GetComponent<engine::Button>())
            maskButton->OnClick().Subscribe([self] { self->HideThisLayer(); }, this);
}

void CommentPop::Update() {
    // A desktop test key.
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) HideThisLayer();
}

// The mark is set on pressing the button; whether the player really left a rating is not known
// here. Without a profile the page still opens and nothing is remembered.
void CommentPop::OnCommentButton() {
    engine::Application::OpenURL(_storeUrl);
    HideThisLayer();
    // Written to the file by the profile's next save.
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->_save_data.is_Com = true;
}

// The body swells to 1.2 in 0.1 s, then shrinks to 0 in 0.2 s while the mask fades, so both are
// switched off after about 0.3 s. The callback holds its own references and tests them, so it does
// not depend on this component still being alive.
void CommentPop::HideThisLayer() {
    engine::Ref<engine::GameObject> body = _showLayer;
    engine::Ref<engine::Image> mask = _mask;
    auto hide = [body, mask] {
        if (mask) mask->GetGameObject()->SetActive(false);
        if (body) body->SetActive(false);
    };
    // With no body to animate, the mask is hidden at once.
    if (!body) {
        hide();
        return;
    }
    engine::Transform* t = body->GetTransform();
    engine::Sequence seq = engine::Tweens::MakeSequence();
    seq.Append(engine::Tweens::Scale(t, 1.2f, 0.1f)).Append(engine::Tweens::Scale(t, 0.0f, 0.2f));
    if (engine::Image* m = mask.Get()) seq.Join(engine::Tweens::Fade(m, 0, 0.2f));
    seq.AppendCallback(hide);
}

void CommentPop::SetButtonTrue() {
    if (_mask)
        if (auto* maskButton = _mask->GetComponent<engine::Button>())
            maskButton->SetInteractable(true);
}
