#pragma once

#include "framework/core/EventService.h"

namespace Zulmar
{

/// The events that the shell and the hot-update module agree on. Up to EscortFinish they are the module's own.
struct GMEventID
{
    enum : int
    {
        BattleCoinChangeNotify = 1,
        UnitCreate,
        UnitDie,
        UnitCrit,
        UnitAttack,
        UnitHit,
        UnitUnload,
        MonsterAttackBase,
        MonsterAttackEscort,
        MonsterTooClosedToBase,
        SpawnSummonMonster,
        SpawnDramaMonster,
        EscortFinish,
        OnApplicationPause, ///< Carries a bool: true when paused.
        OnSDKLogin,         ///< The SDK's events carry its answer as a std::string; the logout carries nothing.
        OnSDKEnterGame,
        OnSDKUpdateRole,
        OnSDKPay,
        OnSDKLogout,
        OnSDKExit,
        LocalizationLanguageChange,
        JoinQQ ///< Carries the group key as a std::string.
    };
};

/// The argument of every game event.
class GMEventArgs final : public Framework::GameEventArgs
{
public:
    /// Taken from the reference pool; the event service gives it back.
    static std::unique_ptr<GMEventArgs> Create(int eventId, std::any userData);
    static int GetEventId(int myEventId) { return myEventId; }

    int Id() const override { return m_id; }

    std::any UserData;

private:
    int m_id = 0;
};

/// The game's event bus. A handler casts its argument to GMEventArgs. Before the boot component's first frame every
/// operation does nothing. Main thread only.
class GMNotification
{
public:
    /// A handler is subscribed to an id at most once.
    static void AddNotification(int eventId, const Framework::EventHandler& handler);
    static void RemoveNotification(int eventId, const Framework::EventHandler& handler);

    /// Delivers in the event service's next step.
    static void Push(std::any sender, int eventId, std::any userData = {});

    /// Delivers before it returns.
    static void PushNow(const std::any& sender, int eventId, std::any userData = {});
};

} // namespace Zulmar
