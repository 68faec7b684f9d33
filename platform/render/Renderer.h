#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/render/Bounds.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace platform {

class Camera;

// Something drawn in the world: its material (shared, or this renderer's own copy), a property block that
// overrides the material's values for this renderer alone, its place in the painter's order (sorting layer
// and order), and whether any camera saw it in the last frame. When a renderer that was seen is seen by no
// camera any more, every enabled behaviour of its object gets OnBecameInvisible.
class Renderer : public Behaviour {
public:
    // The material drawn with: the one set, else the kind's default.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made at the first call; changing it changes no other
    // renderer.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    int sortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name is logged and leaves the renderer on the default layer.
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool isVisible() const { return visible_; }
    // World bounds of what it draws.
    virtual Bounds bounds() const = 0;
    // False while there is nothing to draw (a sprite renderer without a sprite); it is then never seen.
    virtual bool HasGeometry() const { return true; }
    // Adds its triangles as the camera sees them.
    virtual void Collect(DrawList& list, const Camera& camera) const = 0;

    // Enabled renderers on active objects.
    static const std::vector<Renderer*>& enabledRenderers();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The material used when none is set.
    virtual std::shared_ptr<Material> DefaultMaterial() const;
    // Main colour, main texture and floats of the material, through the property block.
    Color MainColor() const;
    std::shared_ptr<const TextureSource> MainTexture() const;
    float Float(const char* property) const;
    DrawState State(std::shared_ptr<const TextureSource> texture) const;
    DrawOrder Order() const;

private:
    friend class WorldRenderer;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    MaterialPropertyBlock block_;
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    bool visible_ = false;
};

}  // namespace platform
