/*
 * Fills one claim row from an achievement entry and carries out its claim. The widgets belong to a
 * ClaimRow on the same object, while AchiveUnit keeps the bound entry and its id. SetDataByData
 * can bind the same row repeatedly and hands it a claim callback only while the entry is
 * claimable. A tap then reaches OnGetReward, which asks the manager for the reward, has the
 * achievement tab refreshed and starts the reward flight.
 */
#include "economy/achive_unit.h"

#include "data/read_achievement_data.h"
#include "economy/achievement_data_manage.h"
#include "economy/achive_layer.h"
#include "economy/claim_fly.h"
#include "engine/ui/ui_all.h"
#include "services/claim_row.h"
#include "services/ui_data_manger.h"

namespace {

constexpr int kBadgeLevels = 10;  // levels from this one on show no badge
constexpr int kBossTypes = 100;

std::shared_ptr<DataStruct::AchievementStruct> Record(int id) {
    return ReadAchievementData::_instance ? ReadAchievementData::_instance->GetStructData(id)
                                          : nullptr;
}

// The reward a row shows: the first diamond reward, else the last gold one.
const DataStruct::RewardStruct* Shown(const DataStruct::AchievementStruct& r) {
    // A diamond reward wins wherever it stands: gold 100, gold 200, diamond 5 shows the 5, and
    // without the diamond the 200. The result points into the record's own list, or is null, so
    // the caller must keep the record alive while using it.
    for (const auto& reward : r.RewardList)
        if (static_cast<int>(reward._type) == 2) return &reward;
    const DataStruct::RewardStruct* gold = nullptr;
    for (const auto& reward : r.RewardList)
        if (static_cast<int>(reward._type) == 1) gold = &reward;
    return gold;
}

}  // namespace

engine::GameObject* AchiveUnit::Build(engine::Transform* parent) {
    engine::GameObject* root = ClaimRow::Build("AchiveUnit", parent);
    auto* unit = root->AddComponent<AchiveUnit>();
    unit->_bgSpriteNoFinsh = engine::Sprite::Load("UI/AchiveIcon/成就底框");
    unit->_bgSpriteFinish = engine::Sprite::Load("UI/AchiveIcon/成就底框完成");
    unit->_spGold = engine::Sprite::Load("UI/公用/金币图标");
    unit->_spDimond = engine::Sprite::Load("UI/公用/钻石图标");
    return root;
}

ClaimRow* AchiveUnit::Row() const {
    return GetComponent<ClaimRow>();
}

void AchiveUnit::SetDataByData(std::shared_ptr<AchievementData> data) {
    // Stored before the null check, so binding null also disarms OnGetReward, which stops when
    // data_ is empty.
    data_ = std::move(data);
    ClaimRow* row = Row();
    if (!row || !data_) return;
    row->Rebind();
    id_ = data_->ID;
    const std::string key = "成就" + std::to_string(id_);
    if (row->name) row->name->SetText(ClaimFly::Text("成就名", key + "名称"));
    if (row->describe) row->describe->SetText(ClaimFly::Text("成就描述", key + "描述"));
    const int type = static_cast<int>(data_->Type);
    const int level = data_->Level;
    bool badge = false;
    if (level < kBadgeLevels) {
        badge = true;
        // Three levels share one picture: 1 to 3 load level1, 4 to 6 level2 and 7 to 9 level3, as
        // (7 + 2) / 3 = 3.
        if (row->icon)
            row->icon->SetSprite("UI/AchiveIcon/type" + std::to_string(type) + "level" +
                                 std::to_string((level + 2) / 3));
    }
    // Must follow the level test: a boss type drops the badge and takes the boss picture whatever
    // its level.
    if (type >= kBossTypes) {
        badge = false;
        if (row->icon) row->icon->SetSprite("UI/AchiveIcon/Boss");
    }
    if (row->badge) {
        row->badge->GetGameObject()->SetActive(badge);
        row->badge->SetSprite("UI/AchiveIcon/level" + std::to_string(level));
    }
    if (row->progress) row->progress->SetText(ClaimRow::Progress(data_->Number, data_->NeedNumber));
    if (auto record = Record(id_))
        if (const DataStruct::RewardStruct* reward = Shown(*record)) {
            if (row->rewardImage)
                row->rewardImage->SetSprite(static_cast<int>(reward->_type) == 2 ? _spDimond
                                                                                 : _spGold);
            if (row->rewardNumber)
                row->rewardNumber->SetText(
                    UIDataManger::UnitConversion(static_cast<float>(reward->_number)));
        }
    // Received outranks complete, so a row is in just one state: finished (tick), claimable
    // (active button) or in progress (progress text and a disabled button).
    const bool finished = data_->Is_Receive;
    const bool claimable = data_->Is_Complete && !finished;
    if (row->progress) row->progress->GetGameObject()->SetActive(!claimable && !finished);
    if (row->rewardButton) {
        row->rewardButton->GetGameObject()->SetActive(!finished);
        row->rewardButton->SetInteractable(claimable);
    }
    if (row->tick) row->tick->SetActive(finished);
    if (row->bg) row->bg->SetSprite(claimable ? _bgSpriteFinish : _bgSpriteNoFinsh);
    if (row->bgButton) row->bgButton->SetInteractable(claimable);
    engine::Ref<AchiveUnit> self(this);
    auto claim = [self] {
        if (self) self->OnGetReward();
    };
    if (claimable)
        row->OnTaps(claim, claim);
    else
        row->OnTaps({}, {});
}

void AchiveUnit::OnGetReward() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    ClaimRow* row = Row();
    AchievementDataManage* manager = AchievementDataManage::_instance.Get();
    if (!row || !manager || !data_) return;
    // Position, id and entry are copied first because SetDataByData overwrites id_ and data_; a
    // rebind during the claim must not change what is claimed or where the flight starts.
    const engine::Vector3 from = row->RewardWorldPosition();
    const int id = id_;
    std::shared_ptr<AchievementData> entry = data_;
    // The level the row shows is claimed once; a stale row's id names no complete level.
    const bool granted = row->ClaimOnce([&] {
        if (entry->ID != id || !entry->Is_Complete || entry->Is_Receive) return false;
        manager->ReceiveAchievement(id);
        // Success is read back from the entry: either it has moved on to another id, say from 12
        // to 13, or it is now marked received.
        return entry->ID != id || entry->Is_Receive;
    });
    // Refreshing before the granted test means a refused claim on a stale row also gets the tab
    // redrawn.
    if (AchiveLayer* screen = AchiveLayer::_instense()) screen->SetAchivData();
    if (!granted) return;
    // Looked up by the saved id, since the entry may already stand for another level.
    if (auto record = Record(id))
        for (const auto& reward : record->RewardList)
            if (static_cast<int>(reward._type) == 1 || static_cast<int>(reward._type) == 2) {
                ClaimFly::Show(static_cast<int>(reward._type), from, false);
                break;
            }
}
