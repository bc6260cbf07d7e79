#pragma once

#include <set>

#include "omvira/modules/eco/EcoGameBase.h"
#include "omvira/modules/eco/light_hunter/SchoolRoom.h"

namespace omvira {

/// Every empty room of a school must be dark before the caretaker locks up. A tap switches a room off, or costs time
/// when someone still works there.
class LightHunterGame final : public EcoGameBase {
public:
    /// What the school's meter has counted in this round.
    [[nodiscard]] float Kwh() const { return kwh; }
    [[nodiscard]] float RemainingSeconds() const;

private:
    struct RoomRow {
        UIElementPtr dot;
        LabelPtr name;
    };

    struct Panels {
        UIElementPtr night, roomList;
        LabelPtr kwhLabel, costLabel, timerLabel, clockLabel;
        std::vector<RoomRow> roomRows;  ///< one for each of `rooms`
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void ResetRound() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;
    void OnModuleDisabled() override;

    void EnsureTorch();
    [[nodiscard]] int EmptyRoomsLit() const;
    [[nodiscard]] bool AllEmptyRoomsOff() const { return !rooms.empty() && EmptyRoomsLit() == 0; }

    void BuildMeter(const UIElementPtr& parent);
    void BuildTimer(const UIElementPtr& parent);
    void BuildRoomList();
    void RefreshTimer();
    void RefreshRoomRow(const RoomRow& row, const SchoolRoom& room) const;

    std::vector<Ref<SchoolRoom>> rooms;
    std::set<const SchoolRoom*> warned;  ///< those whose occupant has complained
    Ref<SceneObject> torch;
    float penalty = 0.0f;  ///< seconds
    float kwh = 0.0f;
    std::optional<Panels> panels;
};

}  // namespace omvira
