#include "shell/gameplay/HeroModelAnimController.h"

#include "engine/io/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(HeroModelAnimController);

void HeroModelAnimController::SetModelAnima(bool isIdleAnimStart)
{
    animaPlayCount = isIdleAnimStart ? 1 : 0;
    PlayAnima();
}

void HeroModelAnimController::PlayAnima()
{
    if (!timelinePlayer)
        return;
    timelinePlayer->initialTime = animaPlayCount == 0 ? 0 : GetIdleTime(0);
    timelinePlayer->Play();
}

void HeroModelAnimController::OnTimelineStopped(TimelinePlayer&)
{
    ++animaPlayCount;
    PlayAnima();
}

void HeroModelAnimController::DeclareFields(Fields& fields)
{
    fields.Add("MaxFrame", MaxFrame).Add("NextInitialFrame", NextInitialFrame);
}

void HeroModelAnimController::OnWake()
{
    timelinePlayer = Owner().GetComponent<TimelinePlayer>();
    if (!timelinePlayer)
        return;
    timelinePlayer->playsOnWake = false;
    timelinePlayer->holdsLastFrame = true;
    timelinePlayer->onStopped.Add({this, &HeroModelAnimController::OnTimelineStopped});
    everyFrameTime = MaxFrame > 0 ? timelinePlayer->Duration() / MaxFrame : 0;
}

void HeroModelAnimController::OnFrame()
{
    constexpr double Tolerance = 0.000001;

    if (!timelinePlayer)
        return;
    const double duration = timelinePlayer->Duration();
    if (timelinePlayer->CurrentTime() > duration - Tolerance)
        timelinePlayer->Stop();
    if (mCallBack && animaPlayCount == 0 && mIsFristEnterCallback && duration > GetIdleTime(-Tolerance))
    {
        mIsFristEnterCallback = false;
        mCallBack();
    }
}

void HeroModelAnimController::OnDestroyed()
{
    if (timelinePlayer)
        timelinePlayer->onStopped.Remove({this, &HeroModelAnimController::OnTimelineStopped});
}

} // namespace Zulmar
