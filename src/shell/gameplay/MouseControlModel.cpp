#include "shell/gameplay/MouseControlModel.h"

#include "engine/io/Fields.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/ButtonExt.h"

#include <glm/gtc/quaternion.hpp>

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(MouseControlModel);

void MouseControlModel::OnSelfExtBeginDrag(const PointerEvent& event)
{
    StartPosition = previousPosition = Vector3(event.position, 0);
}

void MouseControlModel::OnSelfExtDrag(const PointerEvent& event)
{
    if (!mChildTrans)
        return;
    const Vector3 position(event.position, 0);
    const Vector3 offset = (position - std::exchange(previousPosition, position)) * 0.5f;

    // The whole step gives the angle, its sideways part only the direction.
    const float yaw = -glm::sign(offset.x) * glm::length(offset);
    mChildTrans->SetRotation(glm::normalize(FromEuler({0, yaw, 0}) * mChildTrans->Rotation()));
}

void MouseControlModel::OnSelfExtEndDrag(const PointerEvent& event)
{
    finalOffset = Vector3(event.position, 0) - StartPosition;
    isSlide = true;
    angle = glm::length(finalOffset);
}

void MouseControlModel::DeclareFields(Fields& fields)
{
    fields.Add("strCanvas", strCanvas);
}

void MouseControlModel::OnFirstFrame()
{
    const Ref<ButtonExt> mSelfExt = Owner().GetComponent<ButtonExt>();
    if (!mSelfExt)
        return;
    mSelfExt->onBeginDrag().AddListener({this, &MouseControlModel::OnSelfExtBeginDrag});
    mSelfExt->onDrag().AddListener({this, &MouseControlModel::OnSelfExtDrag});
    mSelfExt->onEndDrag().AddListener({this, &MouseControlModel::OnSelfExtEndDrag});
}

} // namespace Zulmar
