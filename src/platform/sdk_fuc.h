// The game's facade over the publisher SDK: it sets up the SDK object (bridge and video
// service), forwards analytics events and level reports, handles the Android back key and
// opens the SDK's privacy page.
#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "platform/user_data_struct.h"

class SDKFuc : public engine::Behaviour {
  public:
    static engine::Ref<SDKFuc> instance;

    UserDataStruct userData;

    // The one entry point for analytics: the event goes to the SDK unchanged; without a
    // bridge it is lost.
    void LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable);
    void StartLevel(const std::string& level);
    // 0 won, 1 failed: asks for the level's automatic ad, then reports the end.
    void OutLevel(const std::string& level, int code);
    // 1 start, 2 finished, any other value failed; the score is always "0".
    void LogEventLevel(const std::string& LevelID_In, int msgCode);
    void OpenPrivacyProtocol();

    std::string ClassName() const override { return "SDKFuc"; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnBackKey();
};
