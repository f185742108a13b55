/*
 * Turns a formation offset into a world position for the target that the member's walker follows.
 * A formation event sets the offset from index and squad size, and Update then turns it with the
 * captain's facing each frame. The captain skips all this, and the squad supplies the callbacks.
 */
#include "battle/soldier.h"

#include "battle/formation.h"
#include "battle/soldier_move.h"
#include "engine/core/game_object.h"

void Soldier::Init(int id) {
    _index = id;
    _move = engine::Ref<SoldierMove>(GetComponent<SoldierMove>());
    engine::Transform* self = GetTransform();
    // The holder takes over the member's old parent. Member and target become siblings under it,
    // so a walking member does not drag its own target along.
    engine::GameObject* holder =
        engine::GameObject::Create("player" + std::to_string(_index), self->Parent());
    self->SetParent(holder->GetTransform());
    engine::GameObject* target =
        engine::GameObject::Create("MosterMove_" + std::to_string(id), holder->GetTransform());
    target->GetTransform()->SetPosition(self->Position());
    if (_move) _move->SetTarget(target->GetTransform());
}

void Soldier::HandleOnFormationChange(FormationType ftype) {
    _formationType = ftype;
    // With fewer than two members the previous offset stays.
    if (_isCaptain || !_getSoldierCount || _getSoldierCount() < 2) return;
    _offset = Formation::Compute(_index, _getSoldierCount(), _formationType);
    UpdatePosition();
}

void Soldier::HandleOnTargetPositionChange() {
    if (!_isCaptain) UpdatePosition();
}

void Soldier::UpdatePosition() {
    if (_isCaptain || !_move) return;
    if (engine::Transform* t = _move->Target()) {
        engine::Vector3 captainTarget =
            _getCaptainTarget ? _getCaptainTarget() : engine::Vector3::Zero();
        t->SetPosition(captainTarget + _offset);
    }
}

engine::Quaternion Soldier::GetAngleAxis() const {
    engine::Vector3 dir = _getCaptainDir ? _getCaptainDir() : engine::Vector3::Zero();
    // A captain facing +z is 90 degrees from +x, which gives a turn of -90; facing +x gives none.
    float theta = engine::Vector3::Angle(dir, engine::Vector3::Right());
    return engine::Quaternion::AngleAxis(-theta, engine::Vector3::Up());
}

void Soldier::Update() {
    if (_isCaptain) return;
    engine::Vector3 P = _getCaptainPosition ? _getCaptainPosition() : engine::Vector3::Zero();
    // With _space 2, an offset of length 1 ends 2 units from the captain.
    _targetPosition = P + (GetAngleAxis() * _offset) * _space;
    if (_move)
        if (engine::Transform* t = _move->Target()) t->SetPosition(_targetPosition);
}
