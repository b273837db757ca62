#pragma once

#include <array>
#include <string>

#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace pelmora {

class SpriteRenderer;

/// The low bank of drifting cloud over a closed frontier. It runs along its object's x axis.
class BorderVeil final : public Component {
public:
    static constexpr float Length = 62;
    static constexpr int PerLayer = 20;
    static constexpr float FadeSeconds = 2.5f;  ///< Of unscaled time.
    static constexpr float AnimateRadius = 70;  ///< It stands still when the chef is farther.

    /// A closed veil at a world pose. The name decides the layout of its puffs.
    static BorderVeil& Create(SceneObject& parent, Vec3 center, Quat rotation, std::string name);

    void SetOpen(bool open, bool animate);

    /// The puffs take a paler shade of it.
    void SetTint(Color tint);

    bool IsOpen() const { return _open; }
    float Alpha() const { return _alpha; }
    int VisiblePuffs() const;

private:
    static constexpr int Layers = 2;

    struct Puff {
        Handle<SpriteRenderer> renderer;
        Vec3 home;
        float phase = 0;
        float opacity = 0;
    };

    void Update() override;
    void Build();
    void Apply(float time);
    float TargetAlpha() const { return _open ? 0 : 1; }
    bool IsLit() const;
    bool IsChefFar() const;

    std::array<Puff, Layers * PerLayer> _puffs;
    Color _tint{0.88f, 0.92f, 1};
    float _alpha = 1;
    bool _open = false;
};

}  // namespace pelmora
