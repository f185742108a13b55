/*
 * Fills one list row from a shared task entry and turns taps into a claim or a slide to the detail
 * panel. SetDataByData binds the entry and SetDataUnit writes it into the ClaimRow on the same
 * object, which also receives the two tap handlers. A claim goes through TaskDataManage, after
 * which the row takes its entry anew and the task screen is refreshed. The tapped entry is also
 * handed to TaskContLayer if that panel exists.
 */
#include "economy/task_list_unit.h"

#include "data/read_task_data.h"
#include "economy/achive_layer.h"
#include "economy/claim_fly.h"
#include "economy/task_cont_layer.h"
#include "economy/task_data_manage.h"
#include "engine/ui/ui_all.h"
#include "services/claim_row.h"
#include "services/list_detail_slide.h"
#include "services/ui_data_manger.h"

// One field shared by all rows: each row overwrites it on waking, so it names the latest one to
// wake, not a chosen row.
engine::Ref<TaskListUnit> TaskListUnit::_instense_;

namespace {
// Gives null while the task table is not loaded; callers then skip the reward.
std::shared_ptr<DataStruct::TaskStruct> Record(int id) {
    return ReadTaskData::_instance ? ReadTaskData::_instance->GetStructData(id) : nullptr;
}
void Show(engine::Component* c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}
}  // namespace

engine::GameObject* TaskListUnit::Build(engine::Transform* parent) {
    engine::GameObject* root = ClaimRow::Build("TaskListUnit", parent);
    auto* unit = root->AddComponent<TaskListUnit>();
    unit->_bgSpriteNoFni = engine::Sprite::Load("UI/AchiveIcon/任务底框");
    unit->_bgSpriteFni = engine::Sprite::Load("UI/AchiveIcon/任务底框完成");
    unit->_goldSprite = engine::Sprite::Load("UI/公用/金币图标");
    unit->_dimondsSprite = engine::Sprite::Load("UI/公用/钻石图标");
    return root;
}

// The layers are copied from the task screen once, here. A row that wakes before the screen is
// published keeps empty layers and passes null to the slide.
void TaskListUnit::Awake() {
    _instense_ = this;
    if (AchiveLayer* screen = AchiveLayer::_instense()) {
        _taskListLayer = screen->_taskListLayer;
        _taskContLayer = screen->_taskContLayer;
    }
}

void TaskListUnit::OnDestroy() {
    if (_instense_.Get() == this) _instense_ = {};
}

ClaimRow* TaskListUnit::Row() const {
    return GetComponent<ClaimRow>();
}

// A null entry sets the id to 0, and SetDataUnit then returns without changing the widgets.
void TaskListUnit::SetDataByData(std::shared_ptr<TaskData> _taskData) {
    data_ = std::move(_taskData);
    id_ = data_ ? data_->id : 0;
    if (ClaimRow* row = Row()) row->Rebind();
    SetDataUnit();
}

// Every widget is tested before use, so a row lacking some of them still fills the rest.
void TaskListUnit::SetDataUnit() {
    ClaimRow* row = Row();
    if (!row || !data_) return;
    auto record = Record(id_);
    if (record && !record->RewardList.empty()) {
        const auto& first = record->RewardList.front();
        if (row->rewardNumber)
            row->rewardNumber->SetText(
                UIDataManger::UnitConversion(static_cast<float>(first._number)));
        if (row->rewardImage && static_cast<int>(first._type) == 1)
            row->rewardImage->SetSprite(_goldSprite);
        if (row->rewardImage && static_cast<int>(first._type) == 2)
            row->rewardImage->SetSprite(_dimondsSprite);
    }
    if (row->progress)
        row->progress->SetText(ClaimRow::Progress(data_->number, data_->need_number));
    const std::string key = "任务" + std::to_string(id_);
    if (row->name) row->name->SetText(ClaimFly::Text("任务名", key + "名称"));
    if (row->describe) row->describe->SetText(ClaimFly::Text("任务描述", key + "描述"));
    if (row->icon) row->icon->SetSprite("UI/AchiveIcon/任务npc头像" + std::to_string(data_->icon));
    // There are three states. An open task has the plain frame and its progress; a completed,
    // unclaimed one has the finished frame and the reward button; a claimed one has the finished
    // frame and the tick.
    const bool done = data_->is_complete;
    const bool claimable = done && !data_->is_receive;
    if (row->bg) row->bg->SetSprite(done ? _bgSpriteFni : _bgSpriteNoFni);
    Show(row->progress.Get(), !done);
    if (row->tick) row->tick->SetActive(done && data_->is_receive);
    Show(row->rewardButton.Get(), claimable);
    engine::Ref<TaskListUnit> self(this);
    // The tap keeps the claimable state as it was when the row was filled. It can be out of date
    // by the time of the tap, which is why OnGetReward tests the entry again.
    row->OnTaps(
        [self, claimable] {
            if (self) self->OnThisUnit(claimable);
        },
        [self] {
            if (self) self->OnGetReward();
        });
}

void TaskListUnit::OnThisUnit(bool is_receve) {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    // Held before the claim, because OnGetReward replaces data_; the panel must show the task that
    // was tapped.
    std::shared_ptr<TaskData> shown = data_;
    if (is_receve)
        OnGetReward();
    else
        ListDetailSlide::ToDetail(_taskListLayer ? _taskListLayer->GetTransform() : nullptr,
                                  _taskContLayer ? _taskContLayer->GetTransform() : nullptr);
    if (TaskContLayer* panel = TaskContLayer::_instense()) panel->SetContData(shown);
}

void TaskListUnit::OnGetReward() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    ClaimRow* row = Row();
    TaskDataManage* tasks = TaskDataManage::_instance.Get();
    if (!row || !tasks || !data_) return;
    // Read before the claim and the refresh, so that the reward flies from where the row stood
    // when tapped.
    const engine::Vector3 from = row->RewardWorldPosition();
    std::shared_ptr<TaskData> entry = data_;
    // ReceiveAwards returns nothing, so success is read from the number of claimed entries with
    // this id. Counting also works when the list holds the id twice: with one already claimed, a
    // grant raises the count from 1 to 2.
    auto received = [&] {
        int n = 0;
        for (const auto& t : tasks->_task_list) n += t->id == id_ && t->is_receive;
        return n;
    };
    // Only what the row shows as claimable is claimed, and once: a second tap during the
    // animation, or on a row still showing a claimed task, grants nothing.
    const bool granted = row->ClaimOnce([&] {
        if (!entry->is_complete || entry->is_receive) return false;
        const int before = received();
        tasks->ReceiveAwards(id_);
        return received() > before;
    });
    // Done even when nothing was granted, so the row and the screen follow the list. The lookup
    // gives the first entry with the id, or null if there is none.
    data_ = tasks->GetDataById(id_);
    if (AchiveLayer* screen = AchiveLayer::_instense()) screen->SetTaskData();
    if (!granted) return;
    // Uses the entry held from before the claim, since data_ has been replaced by now.
    auto record = Record(entry->id);
    if (record && !record->RewardList.empty())
        ClaimFly::Show(static_cast<int>(record->RewardList.front()._type), from, false);
}

void TaskListUnit::OnBack() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    ListDetailSlide::ToList(_taskListLayer ? _taskListLayer->GetTransform() : nullptr,
                            _taskContLayer ? _taskContLayer->GetTransform() : nullptr);
}
