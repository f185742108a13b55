/*
 * Builds one row of the level list and fills it from a level record. SetDataByData compares the
 * record's level with the player's to choose the bar's fill and the text colour, then passes the
 * level's grant to a badge. The badge is created on the first fill that can supply one and is
 * reused by later fills.
 */
#include "lobby/reward_unit.h"

#include "data/player_data_manage.h"
#include "engine/resources/resources.h"
#include "lobby/count_base.h"
#include "lobby/level_information.h"
#include "lobby/lobby_widgets.h"

using namespace LobbyWidgets;

engine::GameObject* RewardUnit::Build(engine::Transform* parent) {
    auto* row = Rect("RewardUnit", parent, {900, 180});
    auto* u = row->AddComponent<RewardUnit>();
    u->_progressLong = StillImage("Progress", row->GetTransform(), {20, 180}, {-420, 0});
    u->_progressLong->SetType(engine::Image::Type::Filled);
    u->_levelText = Label("LevelText", row->GetTransform(), {160, 60}, {-330, 40});
    return row;
}

void RewardUnit::SetDataByData(const DataStruct::UserStruct& data) {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p) return;
    const int level = p->GetPlayerLevel();
    // With the player at level 4, row 5 shows the current experience progress, row 6 and above
    // stay empty, and rows up to 4 are full and marked finished.
    if (level < data.Level) {
        is_finish = false;
        if (_progressLong)
            _progressLong->SetFillAmount(data.Level == level + 1 ? p->GetExpPro() : 0);
        if (_levelText)
            _levelText->SetColor(engine::Color(174 / 255.f, 40 / 255.f, 140 / 255.f, 1));
    } else {
        is_finish = true;
        if (_progressLong) _progressLong->SetFillAmount(1);
        if (_levelText) _levelText->SetColor(engine::Color(1, 188 / 255.f, 66 / 255.f, 1));
    }
    if (_levelText) _levelText->SetText("Lv." + std::to_string(data.Level));
    const std::vector<int> grant = p->GetPlayerLevelUpData(data.Level);
    // Two entries are needed: the first picks the kind of badge, 0 for a buff, and the second goes
    // to the badge as data. With fewer, the row keeps the bar and text set above.
    if (grant.size() < 2) return;
    if (!is_instence) {
        LevelInformation* panel = LevelInformation::_instence();
        const engine::PrefabRef& badge =
            panel ? (grant[0] == 0 ? panel->_rewardUnitBuff : panel->_rewardUnitPeople) : nullptr;
        if (badge) {
            engine::GameObject* b = engine::Instantiate(badge, GetTransform());
            engine::Transform* t = b->GetTransform();
            t->SetLocalPosition(grant[0] == 0 ? engine::Vector3{60, -32, 0}
                                              : engine::Vector3{30, -32, 0});
            // Unturned: the all-zero rotation the template stores is no rotation at all.
            t->SetLocalRotation(engine::Quaternion::Identity());
            t->SetLocalScale({1, 1, 1});
            _unitBuff = b;
            // Set only once a badge exists, so a fill made before the panel or its prefab is
            // available tries again next time.
            is_instence = true;
        }
    }
    if (_unitBuff)
        if (auto* cell = _unitBuff->GetComponent<CountBase>()) {
            cell->is_finish = is_finish;
            cell->SetData(grant[1], data.ID);
        }
}
