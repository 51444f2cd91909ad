/*
 * Keeps the enabled virtual cameras in the order they were enabled, so that the last entry is the
 * foremost, and works out each one's viewpoint on request.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/Confiner.h"
#include "engine/io/Fields.h"

namespace Engine
{

namespace
{

std::vector<VirtualCamera*> s_enabledVirtualCameras;

} // namespace

ENGINE_REGISTER_TYPE(VirtualCamera);

Ref<VirtualCamera> VirtualCamera::Foremost()
{
    return s_enabledVirtualCameras.empty() ? nullptr : s_enabledVirtualCameras.back();
}

const Viewpoint& VirtualCamera::Evaluate()
{
    const Vector3 position = GetTransform().Position();
    const Confiner* const confiner = Owner().FindComponent<Confiner>();
    const Vector3 correction = confiner && confiner->Enabled() ? confiner->CorrectionFor(position) : Vector3();
    m_state = {position, correction, GetTransform().Rotation(), lens};
    return m_state;
}

void VirtualCamera::DeclareFields(Fields& fields)
{
    fields.Add("lens", lens);
}

void VirtualCamera::OnEnabled()
{
    s_enabledVirtualCameras.push_back(this);
}

void VirtualCamera::OnDisabled()
{
    // The others keep their order: with A, B and C enabled in turn, disabling C makes B the
    // foremost again.
    std::erase(s_enabledVirtualCameras, this);
}

} // namespace Engine
