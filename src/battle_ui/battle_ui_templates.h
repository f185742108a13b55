// Builders of the battle screen and its row, label, pop-up, arrow and bar-segment templates,
// registered by resource path.
#pragma once

namespace BattleUiTemplates {

constexpr const char* kAirDropItem = "UI/GamingUI/AirDropItem";
constexpr const char* kAirPlane = "UI/GamingUI/AirPlane";
constexpr const char* kTaskRow = "UI/GamingUI/TaskRow";
constexpr const char* kCoinLabel = "UI/GamingUI/GetCoin";
constexpr const char* kAchiveUnit = "UI/GamingUI/AchiveUnit";
constexpr const char* kBossArrow = "UI/GamingUI/BossArrow";
constexpr const char* kPublicArrow = "UI/GamingUI/PublicArrow";
constexpr const char* kRoleImage = "UI/GamingUI/RoleImage";
constexpr const char* kPublicProgress = "UI/GameProgress/public_progress";
constexpr const char* kBossProgress = "UI/GameProgress/boss_progress";
constexpr const char* kDiamSmallProgress = "UI/GameProgress/diam_small_progress";
constexpr const char* kDiamBigProgress = "UI/GameProgress/diam_Big_progress";
// The developer camera and the debug panel (with the frame-rate label), which a developer's
// build places in the battle scene. A player's battle has neither: the developer camera takes
// the joystick's turn at its first frame, which would misalign the controls of turned stages.
constexpr const char* kTrackCamera = "Prefabs/TrackCamera";
constexpr const char* kTestPanel = "UI/Test";

// Icon widths of the wave and boss segments.
constexpr float kPublicIconWidth = 40;
constexpr float kBossIconWidth = 60;

void Register();

}  // namespace BattleUiTemplates
