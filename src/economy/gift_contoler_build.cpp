// The gift windows' widget tree: the shared mask, the first-gift window and the four-pack
// window with its page scroll.
#include "economy/gift_contoler.h"
#include "economy/gift_scorll_rect.h"
#include "lobby/lobby_widgets.h"
#include "services/popup_window.h"

using namespace LobbyWidgets;

// The popup component goes on the host, not on the window it moves, because Build leaves the
// windows inactive while the host stays active. Several popups may share one host and one mask.
PopupWindow* GiftContoler::AddWindowPopup(engine::GameObject* host, engine::GameObject* window,
                                          engine::Image* mask, engine::CanvasGroup* group) {
    auto* p = host->AddComponent<PopupWindow>();
    p->window = window;
    p->mask = mask;
    p->group = group;
    // Designated initialisers have to follow the order in which the motion type declares its
    // fields; a field not named here takes its default.
    p->motion = {.startScale = 0.7f,
                 .open = {{1.1f, 0.2f}, {1, 0.1f}},
                 .fadeIn = 0.2f,
                 .maskAlpha = 0.5f,
                 .maskIn = 0.2f,
                 .close = {{0.5f, 0.2f}},
                 .fadeOut = 0.2f,
                 .maskOut = 0.2f};
    return p;
}

GiftContoler* GiftContoler::Build(engine::Transform* canvas) {
    auto* root = Rect("GiftContoler", canvas, {1080, 1920});
    // One mask serves both windows and is made ahead of them as their sibling, so hiding a window
    // does not hide the mask.
    auto* maskGo = Panel("mask", root->GetTransform(), {1080, 1920});
    auto* c = root->AddComponent<GiftContoler>();
    c->mask = maskGo->GetComponent<engine::Image>();

    auto* first = Rect("firstNode", root->GetTransform(), {900, 1100});
    c->firstNode = first;
    c->firstCavas = first->AddComponent<engine::CanvasGroup>();
    c->firstTitle = Label("firstTitle", first->GetTransform(), {600, 100}, {0, 450});
    c->firstCloseButton =
        ButtonWidget("firstCloseButton", first->GetTransform(), {100, 100}, {400, 500});
    // Rows sit 150 apart at heights 250, 100 and -50; their number caps how many rewards SetData
    // can show.
    for (int i = 0; i < 3; ++i)
        c->firstList.emplace_back(GiftUnit::Build("GiftUnit" + std::to_string(i),
                                                  first->GetTransform(), 250.0f - 150 * i));
    c->firstRefreshTime = Label("firstRefreshTime", first->GetTransform(), {600, 60}, {0, -250});
    c->firstRewardbutton =
        ButtonWidget("firstRewardbutton", first->GetTransform(), {360, 120}, {0, -420});
    c->firstPopup = AddWindowPopup(root, first, c->mask.Get(), c->firstCavas.Get());

    auto* four = Rect("fourNode", root->GetTransform(), {1000, 1300});
    c->fourNode = four;
    c->canvasGroup = four->AddComponent<engine::CanvasGroup>();
    auto* view = Rect("ScrollView", four->GetTransform(), {900, 1200});
    // The content is three 900-wide pages, 2700 in all. Its offset of 900 cancels the first page's
    // -900, so that page starts in the middle of the view. The travel is 2700 - 900 = 1800, which
    // puts the pages at scroll values 0, 0.5 and 1, the stops the left and right buttons aim for.
    auto* content = Rect("Content", view->GetTransform(), {2700, 1200}, {900, 0});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(engine::RectTransform::Of(view));
    scroll->SetContent(engine::RectTransform::Of(content));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    auto* barGo = Rect("Scrollbar", four->GetTransform(), {900, 20}, {0, -620});
    auto* bar = barGo->AddComponent<engine::Scrollbar>();
    scroll->SetHorizontalScrollbar(bar);
    auto* snap = view->AddComponent<GiftScorllRect>();
    // The snapping component and the controller are given the same scrollbar, so page snapping and
    // the scroll buttons act on one position.
    snap->scroll = bar;
    c->_scrollRect = scroll;
    c->_scrollbar = bar;
    for (int i = 0; i < 3; ++i) {
        auto* page =
            GiftFourUnit::Build("GiftFourUnit" + std::to_string(i), content->GetTransform());
        // Pages are centred at -900, 0 and 900; a different page width or count has to change the
        // content size and offset too.
        engine::RectTransform::Of(page->GetGameObject())
            ->SetAnchoredPosition({-900.0f + 900 * i, 0});
        c->giftFourUnit.emplace_back(page);
    }
    c->leftScrollButton =
        ButtonWidget("leftScrollButton", four->GetTransform(), {80, 120}, {-470, 0});
    c->rightScrollButton =
        ButtonWidget("rightScrollButton", four->GetTransform(), {80, 120}, {470, 0});
    c->anim = four->AddComponent<engine::Animator>();
    c->anim->SetController(GiftContoler::kController);
    c->fourPopup = AddWindowPopup(root, four, c->mask.Get(), c->canvasGroup.Get());

    // Everything starts hidden, and only after the references above are set. The root is left
    // active, since it carries the controller and both popups.
    first->SetActive(false);
    four->SetActive(false);
    maskGo->SetActive(false);
    return c;
}
