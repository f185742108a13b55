// The player level panel: the account level and experience, the six bonus totals of the account
// buffs, the social-login button and its extra buff, and the list of every player level with
// what it grants.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/method_table.h"
#include "engine/resources/resources.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class RewardUnit;
class RowList;

class LevelInformation : public engine::Behaviour {
  public:
    static engine::Ref<LevelInformation> shardInstence;
    // The panel, or none once it no longer exists.
    static LevelInformation* _instence() { return shardInstence.Get(); }
    static constexpr const char* kController = "Anim/UI/LevelInformation";

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> thisLayer;
    engine::Ref<engine::Button> _topButton, _onLoacaLevel, _closeButton, _faceBookButton;
    engine::Ref<engine::Scrollbar> _scrollBar;
    engine::Ref<engine::Text> _closText, _title, _describe, _playerName, _playerLevel, _expText,
        _gold, _goldNumber, _exp, _expNumber, _hp, _hpNumber, _crit, _critNumber, _attack,
        _attackNumber, _speed, _speedNumber, _connectFacebook, _fackbookButtonAdd;
    engine::Ref<engine::Image> _faceBookYesImage, _playerHand, _expBar;
    engine::Ref<engine::Transform> _allParent, _listParent;
    engine::PrefabRef _unit, _rewardUnitBuff, _rewardUnitPeople;
    engine::Ref<RowList> _rows;  // the rows made from `_unit` under `_listParent`
    std::vector<engine::Ref<RewardUnit>> _unitList;
    float _expBarWidth = 0;
    bool is_cloneUnit = false;

    // Builds the panel (its window hidden) under `canvas`.
    static LevelInformation* Build(engine::Transform* canvas);

    void ShowThisLayer();
    void SetData();
    void GetText();
    void OnTopButton(bool with_sound);
    void OnLocalLevel();
    void OnClose();
    void OnFaceBook();
    void OnValeChangeScoll(float value);
    void SetCloseButton();
    void ShowChange();
    void HideWindow();
    void SetChallengeLayerFalse();
    void ShowCom();
    void SetAddPro();
    void SetDataUnit();
    void SetExpBar(float p);
    static void SetProNumber(engine::Text* text, float factor);
    void LoadByWWW(const std::string& path);
    static std::string getImageByte(const std::string& path);
    // "×" and the whole percent of a factor: 1.25 reads "×125%".
    static std::string ProText(float factor);

    ENGINE_METHODS(LevelInformation, Behaviour, ENGINE_METHOD(LevelInformation, SetCloseButton),
                   ENGINE_METHOD(LevelInformation, ShowChange),
                   ENGINE_METHOD(LevelInformation, HideWindow),
                   ENGINE_METHOD(LevelInformation, SetChallengeLayerFalse),
                   ENGINE_METHOD(LevelInformation, ShowCom))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine LoadPicture(std::string path);
    void ShowProfile();
};
