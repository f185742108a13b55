/*
 * Keeps one marker on the screen for an object that is out of view and hides it while the object
 * can be seen. InitDirectTip clones the marker picked by _type, Update moves it each frame through
 * CheckUpInSight, and DestroyDirect removes it. is_Open and enemyDirectUI are set and cleared
 * together, so Update does nothing before a marker exists or after it is gone.
 */
#include "enemies/enemy_direct_tip.h"

#include <cmath>

#include "enemies/battle_ui_calls.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

void EnemyDirectTip::Start() {
    InitDirectTip();
}

void EnemyDirectTip::InitDirectTip() {
    // A second call leaves an existing marker alone; without the gaming UI nothing is made, and a
    // later call may try again.
    if (enemyDirectUI || !EnemiesToBattleUi::HasGamingUI()) return;
    engine::GameObject* ui = nullptr;
    if (_type == 3)
        ui = CloneAirDrop();
    else if (_type == 2)
        ui = CloneRoleIcon(roleType);
    else
        ui = EnemiesToBattleUi::CloneArrow(is_boss);
    if (!ui) return;
    enemyDirectUI = ui;
    is_Open = true;
}

engine::GameObject* EnemyDirectTip::CloneRoleIcon(DataStruct::RoleType m_type) {
    engine::GameObject* icon = EnemiesToBattleUi::CloneRoleImage();
    if (!icon) return nullptr;
    icon->GetTransform()->SetLocalPosition(engine::Vector3(1, 1, 0));
    icon->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 0));
    EnemiesToBattleUi::SetRoleIcon(icon, m_type);
    return icon;
}

engine::GameObject* EnemyDirectTip::CloneAirDrop() {
    engine::GameObject* icon = EnemiesToBattleUi::CloneRoleImage();
    if (!icon) return nullptr;
    icon->GetTransform()->SetLocalPosition(engine::Vector3(1, 1, 0));
    icon->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 0));
    if (engine::Transform* child = icon->GetTransform()->Find("roleicon"))
        if (auto* image = child->GetComponent<engine::Image>()) image->SetSprite("UI/公用/空投");
    return icon;
}

void EnemyDirectTip::Update() {
    if (is_Open && enemyDirectUI) CheckUpInSight();
}

void EnemyDirectTip::CheckUpInSight() {
    engine::GameObject* ui = enemyDirectUI.Get();
    engine::Camera* cam = engine::Camera::Main();
    if (!ui || !cam) return;
    engine::Vector3 first = cam->WorldToViewportPoint(GetTransform()->Position());
    engine::Vector3 v = first;
    // A point behind the camera projects mirrored, so both axes are flipped before the edge test.
    if (v.z < 0) {
        v.x = -v.x;
        v.y = -v.y;
    }
    if (v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) {
        ui->SetActive(false);
        return;
    }
    ui->SetActive(true);
    // Pulls the marker just inside the edge it overshot: x = 1.4, y = 0.5 becomes 0.95, 0.5.
    if (v.x > 1) v.x = 0.95f;
    if (v.x < 0) v.x = 0.05f;
    if (v.y > 1) v.y = 0.99f;
    if (v.y < 0) v.y = 0.05f;
    engine::Transform* t = ui->GetTransform();
    t->SetPosition(cam->ViewportToScreenPoint(engine::Vector3(v.x, v.y, v.z)));
    if (_type == 1) {
        engine::Vector3 d = cam->ViewportToScreenPoint(first) - t->Position();
        // atan2 measures from the x axis while the unrotated arrow points up, hence the 90
        // degrees: an object straight above gives 90 - 90 = 0.
        float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90;
        t->SetRotation(engine::Quaternion::Euler(engine::Vector3(0, 0, angle)));
    }
}

void EnemyDirectTip::DestroyDirect() {
    if (!enemyDirectUI) return;
    is_Open = false;
    engine::Destroy(enemyDirectUI);
    enemyDirectUI.Reset();
}

void EnemyDirectTip::OnDestroy() {
    // Takes the marker along, so it does not outlive the object it points at.
    DestroyDirect();
}
