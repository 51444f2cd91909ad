/*
 * Moves its object to the foremost virtual camera's viewpoint in each late step. A change of
 * camera starts a blend from the viewpoint last shown, and Show records each result so that the
 * next blend can start there.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"

namespace Engine
{

namespace
{

Viewpoint MixViewpoints(const Viewpoint& from, const Viewpoint& to, float weight)
{
    return {Lerp(from.position, to.position, weight), Lerp(from.correction, to.correction, weight),
            Slerp(from.rotation, to.rotation, weight), Lens::Mix(from.lens, to.lens, weight)};
}

} // namespace

ENGINE_REGISTER_TYPE(CameraBrain);

Ref<Camera> CameraBrain::OutputCamera() const
{
    return Owner().GetComponent<Camera>();
}

void CameraBrain::DeclareFields(Fields& fields)
{
    fields.Add("defaultBlend", defaultBlend);
}

void CameraBrain::OnLateFrame()
{
    const Ref<VirtualCamera> camera = VirtualCamera::Foremost();
    const bool wasHolding = std::exchange(m_holding, !camera);
    if (!camera)
        return;
    // After a step without any camera, even the same camera blends in anew.
    if (wasHolding || camera != m_followed)
        BeginBlend(camera);

    const Viewpoint& target = camera->Evaluate();
    if (!m_blend.IsOverAfter(m_blendElapsed))
        m_blendElapsed += Time::DeltaTime() * gameSpeed;
    const float weight = m_blend.WeightAfter(m_blendElapsed);
    Show(weight < 1 ? MixViewpoints(m_blendStart, target, weight) : target);
}

void CameraBrain::BeginBlend(Ref<VirtualCamera> camera)
{
    m_blend = defaultBlend;
    // Empty at first, after ForgetCamera, or once the old camera was destroyed. It must be tested
    // before m_followed is overwritten below.
    if (!m_followed)
        m_blend.style = BlendStyle::Cut;
    // This may be a mixture from a blend that was cut short.
    m_blendStart = m_shown;
    m_blendElapsed = 0;
    m_followed = camera;
}

void CameraBrain::Show(const Viewpoint& view)
{
    m_shown = view;
    GetTransform().SetPosition(view.FinalPosition());
    GetTransform().SetRotation(view.rotation);
    if (const Ref<Camera> output = OutputCamera())
        view.lens.ApplyTo(*output);
}

} // namespace Engine
