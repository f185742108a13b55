/*
 * Builds the detail panel in code and fills it from one shared task entry. Build makes the widgets
 * and loads the reward sprites, Awake publishes the panel in _instense_, and a task row reaches it
 * there to pass its entry to SetContData. That method keeps the entry and calls GetText for the
 * wording, so a later GetText reads the entry's state at that moment. The two layers used by the
 * back button are not set in Build and must be assigned from outside.
 */
#include "economy/task_cont_layer.h"

#include "data/read_task_data.h"
#include "economy/claim_fly.h"
#include "services/claim_row.h"
#include "services/list_detail_slide.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

engine::Ref<TaskContLayer> TaskContLayer::_instense_;

namespace {
// Takes channels from 0 to 255 and divides by a float: 192 becomes about 0.75, where integer
// division would give 0. The result is fully opaque.
engine::Color Rgb(int r, int g, int b) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}
}  // namespace

TaskContLayer* TaskContLayer::Build(engine::Transform* parent) {
    engine::RectTransform* root = WidgetBuilder::Rect("TaskContLayer", parent, {680, 1100});
    engine::Transform* r = root->GetTransform();
    auto* panel = root->GetGameObject()->AddComponent<TaskContLayer>();
    panel->_backGroundDown = WidgetBuilder::Image("_backGroundDown", r, {680, 1100});
    panel->_backGroundUp = WidgetBuilder::Image("_backGroundUp", r, {640, 300}, {0, 350});
    panel->_icon = WidgetBuilder::Image("icon", r, {160, 160}, {-200, 350});
    panel->_name = WidgetBuilder::Text("name", r, {400, 60}, {60, 400}, 32);
    panel->_stateText = WidgetBuilder::Text("state", r, {400, 50}, {60, 320}, 28);
    panel->_describe = WidgetBuilder::Text("describe", r, {600, 200}, {0, 80}, 27);
    panel->_progress = WidgetBuilder::Text("progress", r, {400, 50}, {0, -60}, 28);
    panel->_tick = WidgetBuilder::Image("tick", r, {100, 100}, {0, -60})->GetGameObject();
    panel->_rewardText = WidgetBuilder::Text("_rewardText", r, {300, 50}, {0, -180}, 28);
    panel->rewardImage = WidgetBuilder::Image("rewardImage", r, {110, 110}, {-60, -280});
    panel->_rewardNumber = WidgetBuilder::Text("_rewardNumber", r, {200, 50}, {90, -280}, 28);
    // The button helper creates the caption itself and hands it back through this pointer; GetText
    // needs it to set the wording.
    engine::Text* back = nullptr;
    panel->_backButton =
        WidgetBuilder::Button("_backButton", r, {300, 110}, {0, -450}, "_backText", &back);
    panel->_backText = back;
    panel->_goldSprite = engine::Sprite::Load("UI/公用/金币图标");
    panel->_dimondsSprite = engine::Sprite::Load("UI/公用/钻石图标");
    // The backgrounds are decoration only and must not catch touches.
    for (engine::Image* i : {panel->_backGroundDown.Get(), panel->_backGroundUp.Get()})
        i->SetRaycastTarget(false);
    return panel;
}

void TaskContLayer::Awake() {
    _instense_ = this;
}

void TaskContLayer::Start() {
    // The handler tests its Ref before calling OnBack, so a tap that finds the Ref empty does
    // nothing.
    engine::Ref<TaskContLayer> self(this);
    if (_backButton)
        _backButton->OnClick().Subscribe(
            [self] {
                if (self) self->OnBack();
            },
            this);
}

void TaskContLayer::OnDestroy() {
    // Cleared only while it still names this panel, so destroying an older panel can't wipe out a
    // newer one that has woken since.
    if (_instense_.Get() == this) _instense_ = {};
}

// Shares the entry with its other holders rather than copying it. Null drops the former entry and
// returns before any widget is touched.
void TaskContLayer::SetContData(std::shared_ptr<TaskData> _taskData) {
    data_ = std::move(_taskData);
    if (!data_) return;
    auto record =
        ReadTaskData::_instance ? ReadTaskData::_instance->GetStructData(data_->id) : nullptr;
    // Only the first reward of the record is shown. Type 1 takes the coin sprite and type 2 the
    // diamond sprite; another type leaves the image as it is.
    if (record && !record->RewardList.empty()) {
        const auto& first = record->RewardList.front();
        if (_rewardNumber)
            _rewardNumber->SetText(UIDataManger::UnitConversion(static_cast<float>(first._number)));
        if (rewardImage && static_cast<int>(first._type) == 1) rewardImage->SetSprite(_goldSprite);
        if (rewardImage && static_cast<int>(first._type) == 2)
            rewardImage->SetSprite(_dimondsSprite);
    }
    if (_progress) _progress->SetText(ClaimRow::Progress(data_->number, data_->need_number));
    if (_icon) _icon->SetSprite("UI/AchiveIcon/任务npc头像" + std::to_string(data_->icon));
    GetText();
    // Tick and progress text are built at the same spot, so exactly one of them may be active: the
    // tick for a completed task, the progress for an open one.
    const bool done = data_->is_complete;
    if (_backGroundDown) _backGroundDown->SetColor(done ? Rgb(192, 53, 70) : Rgb(224, 227, 218));
    if (_backGroundUp) _backGroundUp->SetColor(done ? Rgb(0, 98, 60) : Rgb(9, 62, 136));
    if (_tick) _tick->SetActive(done);
    if (_progress) _progress->GetGameObject()->SetActive(!done);
}

// The two captions need no task, so they are set before the test for an entry. Task 7 looks up
// "任务7名称" in "任务名" and "任务7描述" in "任务描述"; a change to these keys must match the text tables.
void TaskContLayer::GetText() {
    if (_rewardText) _rewardText->SetText(ClaimFly::Text("UI", "Reward"));
    if (_backText) _backText->SetText(ClaimFly::Text("UI", "Back"));
    if (!data_) return;
    const std::string key = "任务" + std::to_string(data_->id);
    if (_name) _name->SetText(ClaimFly::Text("任务名", key + "名称"));
    if (_describe) _describe->SetText(ClaimFly::Text("任务描述", key + "描述"));
    if (_stateText)
        _stateText->SetText(ClaimFly::Text("UI", data_->is_complete ? "Completed" : "Processing"));
}

void TaskContLayer::OnBack() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    ListDetailSlide::ToList(_taskListLayer ? _taskListLayer->GetTransform() : nullptr,
                            _taskContLayer ? _taskContLayer->GetTransform() : nullptr);
}
