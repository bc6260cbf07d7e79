#pragma once

#include <set>

#include "omvira/modules/eco/EcoGameBase.h"

namespace omvira {

class SchoolRoom;

/// The light-hunter game: darken every empty room of a school before the caretaker locks up. A tap on a room where
/// someone still works costs time.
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
        UIElementPtr night;
        UIElementPtr roomList;
        LabelPtr kwhLabel;
        LabelPtr costLabel;
        LabelPtr timerLabel;
        LabelPtr clockLabel;
        std::vector<RoomRow> roomRows;  ///< one for each of `rooms`
    };

    void BuildInterface(const UIElementPtr& newLayer) override;
    void ResetRound() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] Component* Pick(const Collider& collider) const override;
    void Tapped(Component& target, const Vector3& point) override;
    void OnModuleDisabled() override;

    void BuildMeter(const UIElementPtr& newLayer);
    void BuildTimer(const UIElementPtr& newLayer);
    void BuildRoomList();
    void RefreshTimer();
    void RefreshRoomRow(const RoomRow& row, const SchoolRoom& room) const;

    void EnsureTorch();
    [[nodiscard]] int EmptyRoomsLit() const;
    [[nodiscard]] bool AllEmptyRoomsOff() const { return !rooms.empty() && EmptyRoomsLit() == 0; }

    std::vector<Ref<SchoolRoom>> rooms;
    std::set<const SchoolRoom*> warned;  ///< those whose occupant has complained
    std::optional<Panels> panels;
    Ref<SceneObject> torch;
    float penalty = 0.0f;  ///< seconds
    float kwh = 0.0f;
};

}  // namespace omvira
