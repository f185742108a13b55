/*
 * Builds and runs a page with two tabs, tasks and achievements, each a scrolling list of rows read
 * from its manager. Build creates the widgets in code and fills the layer's fields; Start wires
 * the tab buttons, and a press swaps the visible list, the sprites and the title. A tab change
 * also refills both lists, after which PlaceLines sets up to three heading lines among the rows:
 * waiting for a claim, open, finished.
 */
#include "economy/achive_layer.h"

#include "data/read_text_config.h"
#include "economy/achievement_data_manage.h"
#include "economy/achive_unit.h"
#include "economy/claim_fly.h"
#include "economy/task_cont_layer.h"
#include "economy/task_data_manage.h"
#include "economy/task_list_unit.h"
#include "engine/tween/tweens.h"
#include "services/list_detail_slide.h"
#include "services/row_list.h"
#include "services/widget_builder.h"

engine::Ref<AchiveLayer> AchiveLayer::_instense_;

namespace {

using engine::Transform;

// Text keys in the order of the row groups: waiting for a claim, open, finished. PlaceLines uses
// the same indexes 0 to 2, so the two must change together.
constexpr const char* kLineTexts[3] = {"Completed", "Processing", "Received"};

// A scroll view of rows: a clipped view and its content with a RowList.
RowList* ListView(const std::string& name, Transform* parent, engine::Vector2 size,
                  engine::PrefabRef unit) {
    engine::Image* view = WidgetBuilder::Image(name, parent, size);
    view->SetRaycastTarget(true);
    view->GetGameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    engine::RectTransform* content =
        WidgetBuilder::Rect("Content", view->GetTransform(), {size.x, 0});
    // Anchor and pivot sit at the top middle, so the content, which starts with height 0, grows
    // downward from the view's upper edge.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    auto* list = content->GetGameObject()->AddComponent<RowList>();
    list->unit = std::move(unit);
    list->spacing = 10;
    list->scrollRect = scroll;
    return list;
}

// Three separator lines under a row parent: two line images and a text each.
std::vector<engine::Ref<engine::GameObject>> Lines(Transform* parent) {
    std::vector<engine::Ref<engine::GameObject>> lines;
    // Child order matters: left image 0, right image 1, text 2, as FontLaugSize and GetText fetch
    // them by index. Measured from the middle, an image covers 140 to 300 (220 less and plus 80)
    // and the text reaches 130, which leaves a gap of 10.
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* line =
            WidgetBuilder::Rect("Line" + std::to_string(i), parent, {640, 50});
        WidgetBuilder::Image("left", line->GetTransform(), {160, 3.13f}, {-220, 0})
            ->SetRaycastTarget(false);
        WidgetBuilder::Image("right", line->GetTransform(), {160, 3.13f}, {220, 0})
            ->SetRaycastTarget(false);
        WidgetBuilder::Text("Text", line->GetTransform(), {260, 50}, {0, 0}, 26);
        line->GetGameObject()->SetActive(false);
        lines.emplace_back(line->GetGameObject());
    }
    return lines;
}

}  // namespace

AchiveLayer* AchiveLayer::Build(Transform* page) {
    engine::RectTransform* root = WidgetBuilder::Stretch("AchiveLayer", page);
    Transform* r = root->GetTransform();
    engine::Image* bg = WidgetBuilder::Image("_bg", r, {720, 1400}, {0, -40});
    bg->SetRaycastTarget(false);
    // Awake uses none of the fields set below, so the component can be added before they are
    // filled; the buttons are wired later, in Start.
    auto* layer = root->GetGameObject()->AddComponent<AchiveLayer>();
    // The page takes no touches until SetTouchable(true).
    root->GetGameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    layer->_bg = bg;
    layer->_title = WidgetBuilder::Text("_title", r, {400, 70}, {0, 620}, 40);
    layer->_taskButton = WidgetBuilder::Button("_taskButton", r, {200, 90}, {-120, 530});
    layer->_achiveButton = WidgetBuilder::Button("_achiveButton", r, {200, 90}, {120, 530});
    layer->_taskImage = layer->_taskButton->GetGameObject()->GetComponent<engine::Image>();
    layer->_achiveImage = layer->_achiveButton->GetGameObject()->GetComponent<engine::Image>();
    const auto sprite = [](const char* n) {
        return engine::Sprite::Load(std::string("UI/AchiveIcon/") + n);
    };
    layer->_taskSpritSelect = sprite("任务标签选中");
    layer->_taskSpritNoSelect = sprite("任务标签");
    layer->_achiveSpritSelct = sprite("成就标签选中");
    layer->_achiveSpritNoSelect = sprite("成就标签");
    layer->_bgSpriteTask = sprite("任务背景");
    layer->_bgSpriteAchive = sprite("成就背景");

    // The task tab: the list and, a page width to its right, the detail panel.
    engine::RectTransform* tasks = WidgetBuilder::Rect("_taskLayer", r, {720, 1100}, {0, -80});
    layer->_taskLayer = tasks->GetGameObject();
    engine::RectTransform* taskList =
        WidgetBuilder::Rect("_taskListLayer", tasks->GetTransform(), {680, 1100});
    layer->_taskListLayer = taskList->GetGameObject();
    RowList* taskRows =
        ListView("TaskScroll", taskList->GetTransform(), {680, 1100},
                 engine::Resources::MakePrefab("TaskListUnit", TaskListUnit::Build));
    layer->_tasklist = taskRows;
    // The lines share the rows' parent, because PlaceLines puts them between rows by sibling
    // index.
    layer->_taskLineList = Lines(taskRows->GetTransform());
    TaskContLayer* panel = TaskContLayer::Build(tasks->GetTransform());
    layer->_taskContLayer = panel->GetGameObject();
    panel->_taskListLayer = layer->_taskListLayer;
    panel->_taskContLayer = layer->_taskContLayer;
    ListDetailSlide::PlaceList(taskList->GetTransform(), panel->GetTransform());

    engine::RectTransform* achive = WidgetBuilder::Rect("_achiveLayer", r, {720, 1100}, {0, -80});
    layer->_achiveLayer = achive->GetGameObject();
    RowList* achiveRows = ListView("AchiveScroll", achive->GetTransform(), {680, 1100},
                                   engine::Resources::MakePrefab("AchiveUnit", AchiveUnit::Build));
    layer->_achivelist = achiveRows;
    layer->_achiveLineList = Lines(achiveRows->GetTransform());
    achive->GetGameObject()->SetActive(false);
    return layer;
}

void AchiveLayer::SetTouchable(bool on) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(on);
}

void AchiveLayer::Awake() {
    _instense_ = this;
}

void AchiveLayer::Start() {
    // The handlers hold a Ref and test it, so a click that arrives after the layer is gone does
    // nothing.
    engine::Ref<AchiveLayer> self(this);
    if (_taskButton)
        _taskButton->OnClick().Subscribe(
            [self] {
                if (self) self->OnTaskButton(true);
            },
            this);
    if (_achiveButton)
        _achiveButton->OnClick().Subscribe(
            [self] {
                if (self) self->OnAchiveButton();
            },
            this);
    SetData();
    GetText();
    FontLaugSize();
}

void AchiveLayer::OnDestroy() {
    // Cleared only when it still names this layer: if a newer one has woken meanwhile, that one
    // must stay reachable.
    if (_instense_.Get() == this) _instense_ = {};
}

// Opens on the task tab without the click sound. OnTaskButton must come last, as GetText picks the
// title by the tab left open before.
void AchiveLayer::ShowThisLayer() {
    GetText();
    SetData();
    OnTaskButton(false);
}

void AchiveLayer::SetData() {
    SetTaskData();
    SetAchivData();
}

void AchiveLayer::GetText() {
    if (_title) _title->SetText(ClaimFly::Text("UI", is_task ? "Task" : "AchiveName"));
    for (const auto* lines : {&_taskLineList, &_achiveLineList})
        for (size_t i = 0; i < lines->size() && i < 3; ++i)
            if ((*lines)[i] && (*lines)[i]->GetTransform()->ChildCount() > 2)
                if (auto* text = (*lines)[i]
                                     ->GetTransform()
                                     ->GetChild(2)
                                     ->GetGameObject()
                                     ->GetComponent<engine::Text>())
                    text->SetText(ClaimFly::Text("UI", kLineTexts[i]));
}

// Without a text config the language counts as Chinese, which gives the width 160 that Lines
// builds with. Shorter images leave more room for the text: at 100 they begin 170 from the middle
// instead of 140.
void AchiveLayer::FontLaugSize() {
    const DeviceLanguage language = ReadTextConfig::_instance
                                        ? ReadTextConfig::_instance->SystemLanguage
                                        : DeviceLanguage::Chinese;
    const float width = language == DeviceLanguage::German       ? 100
                        : language == DeviceLanguage::Portuguese ? 130
                                                                 : 160;
    for (const auto* lines : {&_taskLineList, &_achiveLineList})
        for (const auto& line : *lines)
            if (line)
                for (int c = 0; c < 2 && c < line->GetTransform()->ChildCount(); ++c)
                    if (auto* rect = engine::RectTransform::Of(line->GetTransform()->GetChild(c)))
                        rect->SetSizeDelta({width, 3.13f});
}

void AchiveLayer::Punch(engine::Image* tab) {
    if (!tab) return;
    engine::Transform* t = tab->GetTransform();
    // A punch still running is ended first, so two quick presses do not work on the same scale
    // together.
    engine::Tweens::Kill(t);
    engine::Ref<engine::Transform> ref(t);
    // The punch starts by shrinking x and y toward 0.8. Its end sets them to exactly 1 and keeps
    // z; the Ref covers a tab destroyed before the 0.4 seconds are over.
    engine::Tweens::PunchScale(t, {-0.2f, -0.2f, 0}, 0.4f, 12, 0.5f).OnComplete([ref] {
        if (ref) ref->SetLocalScale({1, 1, ref->LocalScale().z});
    });
}

void AchiveLayer::OnTaskButton(bool is_audio) {
    is_task = true;
    // The open tab's button is switched off, so pressing it again cannot restart the tab.
    if (_achiveButton) _achiveButton->SetInteractable(true);
    if (_taskButton) _taskButton->SetInteractable(false);
    if (is_audio) ClaimFly::Sound(EffectSoundType::LabalButton);
    if (_title) _title->SetText(ClaimFly::Text("UI", "Task"));
    if (_taskLayer) _taskLayer->SetActive(true);
    if (_achiveLayer) _achiveLayer->SetActive(false);
    if (_taskImage) {
        // OnAchiveButton leaves this tab stretched to 1.35 in x; the plain scale is restored first
        // so that the punch starts from 1.
        _taskImage->GetTransform()->SetLocalScale({1, 1, 1});
        Punch(_taskImage.Get());
        _taskImage->SetSprite(_taskSpritSelect);
    }
    if (_achiveImage) _achiveImage->SetSprite(_achiveSpritNoSelect);
    if (_bg) _bg->SetSprite(_bgSpriteTask);
    SetData();
    // Brings the list back into view in case the detail panel was open when the tab was left.
    ListDetailSlide::PlaceList(_taskListLayer ? _taskListLayer->GetTransform() : nullptr,
                               _taskContLayer ? _taskContLayer->GetTransform() : nullptr);
    if (_tasklist) _tasklist->ScrollToTop();
}

void AchiveLayer::OnAchiveButton() {
    is_task = false;
    if (_achiveButton) _achiveButton->SetInteractable(false);
    if (_taskButton) _taskButton->SetInteractable(true);
    ClaimFly::Sound(EffectSoundType::LabalButton);
    Punch(_achiveImage.Get());
    if (_title) _title->SetText(ClaimFly::Text("UI", "AchiveName"));
    if (_achiveLayer) _achiveLayer->SetActive(true);
    if (_taskLayer) _taskLayer->SetActive(false);
    if (_taskImage) {
        _taskImage->SetSprite(_taskSpritNoSelect);
        _taskImage->GetTransform()->SetLocalScale({1.35f, 1, 1});
    }
    if (_achiveImage) _achiveImage->SetSprite(_achiveSpritSelct);
    if (_bg) _bg->SetSprite(_bgSpriteAchive);
    SetData();
    if (_achivelist) _achivelist->ScrollToTop();
}

// Example with waiting 2, open 3 and count 6: the groups start at rows 0, 2 and 5, and the last
// holds 6 - 2 - 3 = 1 row, so three lines show. With waiting 0, open 3 and count 3 just the middle
// line shows, above row 0.
void AchiveLayer::PlaceLines(RowList& list,
                             const std::vector<engine::Ref<engine::GameObject>>& lines, int waiting,
                             int open, int count) {
    if (lines.size() < 3) return;
    const int starts[3] = {0, waiting, waiting + open};
    const bool shown[3] = {waiting > 0, open > 0, count - waiting - open > 0};
    // Lines from an earlier call may stand between the rows, so they go to the end first. A line
    // coming from behind takes the row's index and pushes the row down; one standing before the
    // row would land after it.
    for (int i = 0; i < 3; ++i) {
        if (!lines[i]) continue;
        lines[i]->SetActive(shown[i]);
        lines[i]->GetTransform()->SetAsLastSibling();
    }
    // Each line goes just above the first row of its group.
    for (int i = 0; i < 3; ++i) {
        if (!lines[i] || !shown[i]) continue;
        // The index is read anew for each line, since a line already placed shifts the rows after
        // it. In the example above, row 2 has index 3 once the first line is in, and row 5 has
        // index 7 after two.
        if (engine::GameObject* first = list.Row(starts[i]))
            lines[i]->GetTransform()->SetSiblingIndex(first->GetTransform()->GetSiblingIndex());
    }
    list.Layout();
}

void AchiveLayer::SetTaskData() {
    TaskDataManage* manager = TaskDataManage::_instance.Get();
    if (!_tasklist) return;
    const auto entries = manager ? manager->GetTaskList() : std::vector<TaskDataManage::Entry>{};
    _tasklist->Fit(static_cast<int>(entries.size()));
    // The counts become row numbers in PlaceLines, so GetTaskList has to return tasks waiting for
    // a claim first, then open, then finished.
    int waiting = 0, open = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (TaskListUnit* unit = _tasklist->Unit<TaskListUnit>(static_cast<int>(i))) {
            unit->_taskListLayer = _taskListLayer;
            unit->_taskContLayer = _taskContLayer;
            unit->SetDataByData(entries[i]);
        }
        if (entries[i]->is_complete && !entries[i]->is_receive) ++waiting;
        if (!entries[i]->is_complete) ++open;
    }
    PlaceLines(*_tasklist, _taskLineList, waiting, open, static_cast<int>(entries.size()));
}

void AchiveLayer::SetAchivData() {
    AchievementDataManage* manager = AchievementDataManage::_instance.Get();
    if (!_achivelist) return;
    const auto entries =
        manager ? manager->GetAchiveAllData() : std::vector<AchievementDataManage::Entry>{};
    _achivelist->Fit(static_cast<int>(entries.size()));
    // Received entries are not counted; PlaceLines takes them as the rest. 7 entries with 1
    // waiting and 4 open leave 2 received, starting at row 5.
    int waiting = 0, open = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (AchiveUnit* unit = _achivelist->Unit<AchiveUnit>(static_cast<int>(i)))
            unit->SetDataByData(entries[i]);
        if (entries[i]->Is_Complete && !entries[i]->Is_Receive) ++waiting;
        if (!entries[i]->Is_Complete && !entries[i]->Is_Receive) ++open;
    }
    PlaceLines(*_achivelist, _achiveLineList, waiting, open, static_cast<int>(entries.size()));
}

// Claimable tasks first, claimable achievements second. They are counted from the managers' lists,
// not from the rows, so the answer does not depend on the last SetData; a missing manager counts
// as 0.
std::pair<int, int> AchiveLayer::AchiveNumber() const {
    int tasks = 0, achievements = 0;
    if (TaskDataManage::_instance)
        for (const auto& t : TaskDataManage::_instance->_task_list)
            if (t->is_complete && !t->is_receive) ++tasks;
    if (AchievementDataManage::_instance)
        for (const auto& a : AchievementDataManage::_instance->_data_list)
            if (a->Is_Complete && !a->Is_Receive) ++achievements;
    return {tasks, achievements};
}
