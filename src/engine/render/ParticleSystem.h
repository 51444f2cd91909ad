#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine
{

class ParticleSystemRenderer;

struct Particle
{
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
};

/// Emits particles and moves them in game time. They live in the object's own space, so an effect follows the
/// element it belongs to. A pair of numbers is a range to pick from at random.
class ParticleSystem final : public SceneComponent
{
public:
    /// The one on the same object, which is added when there is none.
    Ref<ParticleSystemRenderer> GetRenderer() const;

    /// Goes on from where Simulate left it, and otherwise emits from the start.
    void Play();

    /// Emits no more. The particles that there are live out their time.
    void Stop();

    /// Starts afresh, runs ahead by `seconds` and stands still there until Play.
    void Simulate(float seconds);

    /// Oldest first.
    const std::vector<Particle>& Particles() const { return m_particles; }

    void DeclareFields(Fields& fields) override;

    float duration = 5; ///< Of one round of emission.
    bool looping = true;
    bool playsWhenEnabled = true;

    float rate = 10; ///< Particles a second.
    int burst = 0;   ///< Particles at the start of each round.
    std::uint16_t maxParticles = 1000;

    Vector3 area;     ///< They start anywhere in a box of this size around the origin.
    float spread = 0; ///< They fly in the x-y plane, up to this many degrees off the y axis.
    Vector2 speed{1};
    Vector2 lifetime{1};
    Vector2 size{1};
    Vector3 gravity;

    Color startColor;
    Color endColor;
    Curve sizeOverLife; ///< A factor, over 0..1. Without keys it is 1.

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void BeginEmission();
    void Advance(float seconds);
    void Emit(double count);

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_held = false;
    float m_roundTime = 0;
    double m_due = 0; // The fraction of a particle that the rate still owes.
};

/// Draws the particles of the ParticleSystem on its object, facing the camera. Its default material honours
/// "_ClipRect".
class ParticleSystemRenderer final : public Renderer
{
public:
    void DeclareFields(Fields& fields) override;

    /// Empty means a soft dot.
    std::shared_ptr<Sprite> sprite;

private:
    void Describe(DrawCall& call, const Camera& camera) override;
    const Material& DefaultMaterial() const override;

    Mesh m_mesh;
};

} // namespace Engine
