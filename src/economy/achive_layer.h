// The lobby's tasks-and-achievements page: a task tab (the day's tasks beside the task detail
// panel) and an achievement tab, each a list of claim rows in three groups headed by separator
// lines (waiting to be claimed, in progress, claimed); it also counts what waits for the dots.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"

class RowList;

class AchiveLayer : public engine::Behaviour {
  public:
    static engine::Ref<AchiveLayer> _instense_;
    static AchiveLayer* _instense() { return _instense_.Get(); }
    static constexpr float kDetailX = 696;

    bool is_task = true;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _taskButton, _achiveButton;
    engine::Ref<engine::Image> _taskImage, _achiveImage, _bg;
    engine::SpriteRef _taskSpritSelect, _taskSpritNoSelect, _achiveSpritSelct, _achiveSpritNoSelect,
        _bgSpriteTask, _bgSpriteAchive;
    engine::Ref<engine::GameObject> _taskLayer, _achiveLayer;
    engine::Ref<engine::GameObject> _taskListLayer, _taskContLayer;
    engine::Ref<RowList> _tasklist, _achivelist;  // the row parents of both lists
    std::vector<engine::Ref<engine::GameObject>> _taskLineList, _achiveLineList;

    void ShowThisLayer();
    // Touches reach the page only while it is the open page: a closed page lies shrunk to
    // nothing under the others.
    void SetTouchable(bool on);
    void SetData();
    void GetText();
    void FontLaugSize();
    void OnTaskButton(bool is_audio);
    void OnAchiveButton();
    void SetTaskData();
    void SetAchivData();
    // Completed tasks and complete achievements not yet claimed.
    std::pair<int, int> AchiveNumber() const;

    // The page's widget tree under `page` (the lobby's task page).
    static AchiveLayer* Build(engine::Transform* page);

    std::string ClassName() const override { return "AchiveLayer"; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Heads each group with its line: [waiting, open] counts over `count` rows.
    static void PlaceLines(RowList& list, const std::vector<engine::Ref<engine::GameObject>>& lines,
                           int waiting, int open, int count);
    void Punch(engine::Image* tab);
};
