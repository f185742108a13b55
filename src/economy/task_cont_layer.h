// The task detail panel beside the task list: the task's portrait, name, description, progress,
// reward and whether it is done, with a back button that slides to the list again.
#pragma once

#include <memory>

#include "economy/task_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class TaskContLayer : public engine::Behaviour {
  public:
    static engine::Ref<TaskContLayer> _instense_;
    static TaskContLayer* _instense() { return _instense_.Get(); }

    engine::Ref<engine::Image> _backGroundDown, _backGroundUp, rewardImage, _icon;
    engine::Ref<engine::Text> _rewardNumber, _name, _describe, _progress, _stateText, _rewardText,
        _backText;
    engine::Ref<engine::GameObject> _tick;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::GameObject> _taskListLayer, _taskContLayer;
    engine::SpriteRef _goldSprite, _dimondsSprite;

    void SetContData(std::shared_ptr<TaskData> _taskData);
    void GetText();
    void OnBack();

    const std::shared_ptr<TaskData>& Data() const { return data_; }

    // The panel's widget tree as the child "TaskContLayer" of `parent`.
    static TaskContLayer* Build(engine::Transform* parent);

    std::string ClassName() const override { return "TaskContLayer"; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<TaskData> data_;
};
