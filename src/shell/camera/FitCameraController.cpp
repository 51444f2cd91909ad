/*
 * Fits the UI and the cameras to the screen at the first frame, each under its own flag. Nothing
 * here repeats it when the screen changes size.
 */
#include "shell/camera/FitCameraController.h"

#include "engine/base/Device.h"
#include "engine/base/Format.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/core/GMDebug.h"
#include "shell/core/ScreenDefinition.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(FitCameraController);

void FitCameraController::MatchScreen()
{
    const Ref<CanvasScaler> scaler = Owner().GetComponent<CanvasScaler>();
    if (!scaler)
        return;
    // On a wide screen the height is the tighter side, which 1 selects; otherwise it is the width,
    // selected by 0.
    scaler->matchWidthOrHeight = ScreenDefinition::IsWideScreen() ? 1 : 0;
    GMDebug::LogError(
        Format("[UI] MatchScreen IsWideScreen:{0} , ScreenRate:{1} , Size:{2},{3} , MatchWidthOrHeight:{4}",
               ScreenDefinition::IsWideScreen(), ScreenDefinition::ScreenRate(), Device::Current().screenWidth,
               Device::Current().screenHeight, scaler->matchWidthOrHeight));
}

void FitCameraController::FitCamera()
{
    if (ScreenDefinition::IsWideScreen())
        return;
    const Device& device = Device::Current();
    // The design's height when it fills the screen's width, as a share of the screen's height. A
    // design of 1000 by 2000 on a screen of 500 by 1250 gives 2000 / 2 / 1250 = 0.8, and the
    // centred band starts at 0.1.
    const float height =
        ScreenDefinition::DevelopHeigh / (ScreenDefinition::DevelopWidth / device.screenWidth) / device.screenHeight;
    for (const Ref<Camera>& camera : {mainCamera, uiCamera})
        if (camera)
            camera->viewport = {0, (1 - height) / 2, 1, height};
}

void FitCameraController::DeclareFields(Fields& fields)
{
    fields.Add("mainCamera", mainCamera).Add("uiCamera", uiCamera);
    fields.Add("IsMatchScreen", IsMatchScreen).Add("IsFitDevelop", IsFitDevelop);
}

void FitCameraController::OnFirstFrame()
{
    if (IsMatchScreen)
        MatchScreen();
    if (IsFitDevelop)
        FitCamera();
}

} // namespace Zulmar
