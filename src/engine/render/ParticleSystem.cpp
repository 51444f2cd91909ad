/*
 * Simulates particles in the object's own space and draws them as quads facing the camera. Play
 * and Simulate start a round through BeginEmission, and Advance then moves, ages, removes and
 * emits. Two flags steer this: m_emitting lets new particles appear, and m_held freezes everything
 * after Simulate until Play or Stop lifts it. The renderer only reads the particles, and builds
 * its mesh in world space from them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr float SimulationStep = 1.0f / 60;
constexpr int MostSimulationSteps = 2000;

float PickFrom(Vector2 range)
{
    return Random::Range(range.x, range.y);
}

const Texture& SoftDot()
{
    static const auto dot = []
    {
        constexpr int Size = 32;
        auto texture = std::make_unique<Texture>(Size, Size, PixelFormat::Alpha);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
            {
                // Pixel centres are mapped to -1..1, so pixel 0 of 32 sits at -0.97. The dot is
                // solid up to 0.3 from the middle and gone at 1, which leaves the corners empty.
                const float distance = glm::length((Vector2(x, y) + 0.5f) * (2.0f / Size) - 1.0f);
                texture->SetPixel(x, y, Colors::White.WithAlpha(1 - glm::smoothstep(0.3f, 1.0f, distance)));
            }
        return texture;
    }();
    return *dot;
}

} // namespace

ENGINE_REGISTER_TYPE(ParticleSystem);
ENGINE_REGISTER_TYPE(ParticleSystemRenderer);

Ref<ParticleSystemRenderer> ParticleSystem::GetRenderer() const
{
    return Owner().GetOrAddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Play()
{
    // A held system just carries on from where Simulate left it, with no new burst. One that is
    // already emitting is not restarted.
    if (!std::exchange(m_held, false) && !m_emitting)
        BeginEmission();
}

void ParticleSystem::Stop()
{
    // Living particles are kept, and go on moving until their lifetime ends.
    m_emitting = false;
    m_held = false;
}

void ParticleSystem::Simulate(float seconds)
{
    m_particles.clear();
    BeginEmission();
    // 0.04 seconds make 2.4 steps, rounded up to 3 equal ones. Beyond 2000 steps, about 33
    // seconds, the steps grow longer instead of more numerous. With zero seconds the loop does not
    // run, so nothing is divided by zero.
    const int steps = std::min(TruncateToInt(std::ceil(seconds / SimulationStep)), MostSimulationSteps);
    for (int i = 0; i < steps; ++i)
        Advance(seconds / steps);
    m_held = true;
}

void ParticleSystem::DeclareFields(Fields& fields)
{
    fields.Add("duration", duration).Add("looping", looping).Add("playsWhenEnabled", playsWhenEnabled);
    fields.Add("rate", rate).Add("burst", burst).Add("maxParticles", maxParticles);
    fields.Add("area", area).Add("spread", spread).Add("speed", speed).Add("lifetime", lifetime).Add("size", size);
    fields.Add("gravity", gravity).Add("startColor", startColor).Add("endColor", endColor);
    fields.Add("sizeOverLife", sizeOverLife);
}

void ParticleSystem::OnWake()
{
    // Called for its side effect: it adds the renderer when the object has none.
    GetRenderer();
}

void ParticleSystem::OnEnabled()
{
    // Something above may have been enabled first, and have warmed this system up.
    if (playsWhenEnabled && m_particles.empty())
        Play();
}

void ParticleSystem::OnDisabled()
{
    Stop();
    // An empty list is also what lets OnEnabled play again next time.
    m_particles.clear();
}

void ParticleSystem::OnFrame()
{
    if (!m_held)
        Advance(Time::DeltaTime());
}

void ParticleSystem::BeginEmission()
{
    m_emitting = true;
    m_roundTime = 0;
    m_due = 0;
    Emit(burst);
}

void ParticleSystem::Advance(float seconds)
{
    for (Particle& particle : m_particles)
    {
        particle.age += seconds;
        // Uses the velocity from before this step plus half of what gravity adds, which is exact
        // for constant gravity: from rest, -10 over 0.5 seconds gives -1.25, however it is divided
        // into steps.
        particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
        particle.velocity += gravity * seconds;
    }
    // Removal comes before emission, so the dead make room under maxParticles.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_emitting)
        return;

    // The fraction carries over: a rate of 30 at 1/60 second adds 0.5, so a particle appears every
    // second step. Without looping, only the time left in the round counts.
    m_due += double{rate} * (looping ? seconds : std::min(seconds, duration - m_roundTime));
    Emit(m_due);
    // Whole particles are taken off even if maxParticles kept them from appearing, so no backlog
    // builds up.
    m_due -= std::floor(m_due);

    m_roundTime += seconds;
    if (m_roundTime < duration)
        return;
    m_emitting = looping;
    // Keeps the overshoot: 2.1 seconds into a round of 2 starts the next at 0.1. A duration of
    // zero is kept away from fmod, which would give NaN.
    m_roundTime = duration > 0 ? std::fmod(m_roundTime, duration) : 0;
    if (looping)
        Emit(burst);
}

void ParticleSystem::Emit(double count)
{
    for (int left = TruncateToInt(count); left > 0 && std::ssize(m_particles) < maxParticles; --left)
    {
        // Measured from straight up: 0 degrees is +y and 90 is +x.
        const float angle = glm::radians(PickFrom({-spread, spread}));
        const Vector3 place{Random::Value(), Random::Value(), Random::Value()};
        // The lower limit on lifetime keeps the renderer's age / lifetime from dividing by zero.
        m_particles.push_back({.position = (place - 0.5f) * area,
                               .velocity = Vector3(std::sin(angle), std::cos(angle), 0) * PickFrom(speed),
                               .lifetime = std::max(PickFrom(lifetime), 1e-3f),
                               .size = PickFrom(size)});
    }
}

void ParticleSystemRenderer::DeclareFields(Fields& fields)
{
    Renderer::DeclareFields(fields);
    fields.Add("sprite", sprite);
}

void ParticleSystemRenderer::Describe(DrawCall& call, const Camera& camera)
{
    const ParticleSystem* const system = Owner().FindComponent<ParticleSystem>();
    if (!system || system->Particles().empty() || (sprite && !sprite->texture))
        return;

    // Halved because the corners run from -1 to 1: a particle of size 1 at scale 1 is one unit
    // wide.
    const float halfScale = std::abs(GetTransform().WorldScale().x) / 2;
    const Vector3 right = camera.GetTransform().Right() * halfScale;
    const Vector3 up = camera.GetTransform().Up() * halfScale;
    m_mesh.Clear();
    for (const Particle& particle : system->Particles())
    {
        // Stays below 1, since Advance removes a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        const float size =
            particle.size * (system->sizeOverLife.keys.empty() ? 1 : system->sizeOverLife.Evaluate(life));
        const Color color = Lerp(system->startColor, system->endColor, life);
        const Vector3 centre = TransformPoint(call.transform, particle.position);
        const auto corner = [&](float x, float y)
        { return Vertex{centre + (right * x + up * y) * size, color, Vector2(x + 1, y + 1) / 2.0f}; };
        m_mesh.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    call.mesh = &m_mesh;
    // Reset only after the loop, which still needs it to place the centres; the vertices are now
    // in world space.
    call.transform = {};
    call.texture = sprite ? sprite->texture.get() : &SoftDot();
    if (sprite)
        call.uvRect = sprite->OuterUv();
}

const Material& ParticleSystemRenderer::DefaultMaterial() const
{
    static const Material clipped(Shader::Clipped());
    return clipped;
}

} // namespace Engine
