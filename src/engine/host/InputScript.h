#pragma once

#include "engine/base/Device.h"
#include "engine/base/Error.h"

#include <optional>
#include <vector>

namespace Engine
{

/// A step of an input script has waited too long.
class ScriptTimeout : public Error
{
public:
    using Error::Error;
};

/// Reads "wifi", "carrier" or "none".
std::optional<NetworkReachability> ParseReachability(std::string_view name);

/// Plays as a person would, one step a line; docs/player.md lists the steps. Main thread only.
class InputScript
{
public:
    /// Answers the name of the game's current procedure.
    using ProcedureName = std::function<std::string_view()>;

    /// Throws a FormatError that gives `name` and the line.
    InputScript(std::string_view text, const std::string& name, float timeoutSeconds, ProcedureName currentProcedure);

    /// Call it before each frame, with the real time since the last. Throws ScriptTimeout, or the Error of a
    /// screenshot that cannot be taken.
    void Advance(float realSeconds);

    /// The step in progress with its file and line; empty after the last.
    std::string_view CurrentStep() const;

    /// Called once a frame, with the seconds since the step began, until it answers true.
    using Work = std::function<bool(float seconds)>;

private:
    struct Step
    {
        std::string description;
        Work work;
    };

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    float m_stepSeconds = 0;
    float m_timeoutSeconds;
};

} // namespace Engine
