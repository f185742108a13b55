// One row of the task tab: a task's portrait, name, description, progress or reward, and the
// tap that claims a completed task or opens the task's detail panel.
#pragma once

#include <memory>

#include "economy/task_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

class ClaimRow;

class TaskListUnit : public engine::Behaviour {
  public:
    static engine::Ref<TaskListUnit> _instense_;
    static TaskListUnit* _instense() { return _instense_.Get(); }

    engine::SpriteRef _bgSpriteNoFni, _bgSpriteFni, _goldSprite, _dimondsSprite;
    engine::Ref<engine::GameObject> _taskListLayer, _taskContLayer;

    void SetDataByData(std::shared_ptr<TaskData> _taskData);
    void OnThisUnit(bool is_receve);
    void OnGetReward();
    void OnBack();

    int Id() const { return id_; }
    const std::shared_ptr<TaskData>& Data() const { return data_; }
    ClaimRow* Row() const;

    // The row template: a claim row with this component and the row's sprites.
    static engine::GameObject* Build(engine::Transform* parent);

    std::string ClassName() const override { return "TaskListUnit"; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetDataUnit();
    int id_ = 0;
    std::shared_ptr<TaskData> data_;
};
