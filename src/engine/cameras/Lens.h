#pragma once

namespace Engine
{

class Camera;
class Fields;

/// How a camera projects. Each member means what it does on a Camera.
struct Lens
{
    static Lens Of(const Camera& camera);

    /// The kind of projection changes halfway.
    static Lens Mix(const Lens& from, const Lens& to, float weight);

    void ApplyTo(Camera& camera) const;

    void DeclareFields(Fields& fields);
    bool operator==(const Lens&) const = default;

    float fieldOfView = 40;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
};

} // namespace Engine
