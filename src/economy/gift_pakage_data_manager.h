// The five gift packs of the lobby: when each is on offer, which are done, and the grant of a
// pack's contents when it is taken; saved in "GigtPakage.json".
#pragma once

#include <vector>

#include "data/manager_save_file.h"
#include "economy/gift_pakage_save_data.h"
#include "engine/core/behaviour.h"

class GiftPakageDataManager : public engine::Behaviour {
  public:
    static engine::Ref<GiftPakageDataManager> _instence;
    static constexpr const char* kSaveFile = "GigtPakage.json";

    GiftPakageSaveData _sava_data;

    void LoadData();
    // The packs of a first start: pack 1 now, pack 2 in three days, packs 3-5 now.
    void InitData();
    // Packs 3, 4 and 5 made anew, then a new cycle.
    void InitExpessGiftData();
    // A new cycle of the limited-time packs, clearing them from the done list.
    void UpdateTime();

    // The first first-gift pack on offer; else every limited-time pack on offer.
    std::vector<int> GetGiftID();
    std::vector<int> GetFirstGift();
    std::vector<int> GetExcessGift();
    // Takes a pack and grants its contents. Only a pack on offer and not yet taken is granted;
    // answers whether it was.
    bool GetReward(int _id);
    // Writes the record, unless the file holds it already.
    void SavaData();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool IsOnOffer(int id);
    // Mends what the loaded record holds: packs out of their places or kinds, done ids the
    // table lacks or held twice, and dates that do not read back.
    void MendStoredValues();

    ManagerSaveFile file_{kSaveFile};
};
