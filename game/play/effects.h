#pragma once

#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace pelmora {

class Material;
class ParticleSystem;

/// The game's one-shot particles. While there is no such component, its functions do nothing.
class Effects final : public Component {
public:
    /// A splash of food. `force` scales its speed and size.
    static void Juice(Vec3 position, Color color, int count, float force);
    static void Sparkle(Vec3 position, int count);
    static void Slash(Vec3 position, Vec3 forward);
    static void Dust(Vec3 position);

    Ref<Material> juiceMaterial;
    Ref<Material> sparkleMaterial;
    Ref<Material> slashMaterial;
    Ref<Material> dustMaterial;

private:
    void OnCreate() override;
    ParticleSystem& AddEmitter(std::string name, Ref<Material> material, float lifetime, float gravity);

    Handle<ParticleSystem> _juice;
    Handle<ParticleSystem> _sparkle;
    Handle<ParticleSystem> _slash;
    Handle<ParticleSystem> _dust;
};

}  // namespace pelmora
