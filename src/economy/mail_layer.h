// The lobby's mail page: the list of letters waiting (rows) beside the detail page of one
// letter, the two sliding as one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"

class RowList;

class MailLayer : public engine::Behaviour {
  public:
    static engine::Ref<MailLayer> _instence_;
    static MailLayer* _instence() { return _instence_.Get(); }

    engine::Ref<engine::Text> _eventText, _none;
    engine::Ref<engine::GameObject> _scollLayer, _contLayer;
    engine::Ref<RowList> _scollParent;  // the rows, made from its template
    engine::SpriteRef _spGold, _spDimond;
    bool is_upDataRedPoint = true;

    void ShowThisLayer();
    // Touches reach the page only while it is the open page: a closed page lies shrunk to
    // nothing under the others.
    void SetTouchable(bool on);
    void SetData() { SetEventlData(); }
    void SetEventlData();
    void GetText();
    // Fits the rows to the letters shown.
    void SetEventLenth(int count);
    // The once-ids of the letters the list shows now.
    std::vector<int64_t> ShownLetters() const;

    static MailLayer* Build(engine::Transform* page);

    std::string ClassName() const override { return "MailLayer"; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
