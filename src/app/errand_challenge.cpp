// The challenge screen between battles: trades medals at the exchange for the dearest offer it
// can pay, and fights a challenge level while attempts are left (after a stage, never two in a
// row, so the stages go on too, and never in place of a stage asked for by number); the screen is
// closed when nothing is left to do there.
#include "app/autopilot.h"
#include "app/errand.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "economy/change_dimons_pop.h"
#include "economy/medal_unit.h"
#include "lobby/challenge_layer.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/main_ui_manager.h"

namespace app {

namespace {

class PlayChallenge final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.LobbySettled()) return false;
        ChallengeLayer* layer = ChallengeLayer::_instence.Get();
        ChangeDimonsPop* pop = ChangeDimonsPop::_instence.Get();
        if (pop && Shown(pop->thisLayer)) return Exchange(host, *pop);
        if (layer && layer->is_show && Shown(layer->thisLayer)) return OnLayer(host, *layer);
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!menu || !Shown(menu->challengemodel_Button) || (!WantsTrade() && !WantsFight(host)))
            return false;
        engine::Transform* icon = menu->challengemodel_Button->GetTransform()->Find("难度图标");
        host.Tap(icon, "the challenge button on the main menu");
        return true;
    }
    bool HoldsScreen() const override {
        ChallengeLayer* layer = ChallengeLayer::_instence.Get();
        ChangeDimonsPop* pop = ChangeDimonsPop::_instence.Get();
        return (pop && Shown(pop->thisLayer)) ||
               (layer && layer->is_show && Shown(layer->thisLayer));
    }
    void BattleBegun() override {
        StageDataManage* stage = StageDataManage::_instance.Get();
        lastWasChallenge_ = stage && stage->_stage_type == 3;
        traded_ = false;
    }

  private:
    // The dearest offer open today that the medals pay for; -1 when none.
    static int Affordable() {
        ChallengeStageManage* c = ChallengeStageManage::_instance.Get();
        PlayerDataManage* p = PlayerDataManage::_instance.Get();
        if (!c || !p) return -1;
        const auto& s = c->_save_data;
        const bool taken[4] = {s._is_item_1, s._is_item_2, s._is_item_3, s._is_item_4};
        for (int i = 3; i >= 0; --i)
            if (!taken[i] && p->GetMeritNumber() >= medalUnit::kMedals[i]) return i;
        return -1;
    }
    bool WantsTrade() const { return !traded_ && Affordable() >= 0; }
    bool WantsFight(ErrandHost& host) const {
        ChallengeStageManage* c = ChallengeStageManage::_instance.Get();
        return !lastWasChallenge_ && host.Options().stage <= 0 && host.ReadyForBattle() && c &&
               c->IsChallengeStage() && c->_save_data._play_time > 0 && c->GetStageData();
    }
    bool OnLayer(ErrandHost& host, ChallengeLayer& layer) {
        if (WantsTrade()) {
            host.Tap(layer.medalButton->GetTransform(), "the medal exchange");
            return true;
        }
        if (WantsFight(host)) {
            ChallengeStageManage* c = ChallengeStageManage::_instance.Get();
            const std::string what = "fight challenge difficulty " +
                                     std::to_string(c->_save_data._difficulty) + " level " +
                                     std::to_string(c->_save_data._level);
            if (Usable(layer.fightButton.Get()) &&
                host.Tap(layer.fightButton->GetTransform(), what))
                host.FightTapped();
            return true;
        }
        host.Tap(layer.closeButton->GetTransform(), "close on the challenge screen");
        return true;
    }
    bool Exchange(ErrandHost& host, ChangeDimonsPop& pop) {
        const int i = traded_ ? -1 : Affordable();
        if (i >= 0 && static_cast<size_t>(i) < pop.medalUnitList.size() && pop.medalUnitList[i]) {
            medalUnit& unit = *pop.medalUnitList[i];
            if (Usable(unit.exchangeButton.Get()) &&
                host.Tap(unit.exchangeButton->GetTransform(),
                         "trade " + Counted(medalUnit::kMedals[i], "medal") + " for " +
                             Counted(medalUnit::kDiamonds[i], "diamond"))) {
                traded_ = true;
                return true;
            }
        }
        traded_ = true;  // nothing (more) to take: leave the exchange
        host.Tap(pop.closeButton->GetTransform(), "close on the medal exchange");
        return true;
    }

    // A run opens with the stage map's own stage; a challenge comes between stages.
    bool lastWasChallenge_ = true;
    bool traded_ = false;
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({700, "play the challenge", [] { return std::make_unique<PlayChallenge>(); }});

}  // namespace

}  // namespace app
