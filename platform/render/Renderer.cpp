/*
 * Keeps the state common to everything drawn and the list of enabled renderers. Material values
 * are looked up in the property block first and then in the material in use, and State and Order
 * bundle the results for the draw list. OnEnable and OnDisable must stay paired, since the list
 * holds plain pointers that own nothing. The component's fields are registered at program start.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/WorldRenderer.h"

namespace platform {
namespace {

// Never destroyed: renderers leave it while the world is torn down at exit.
std::vector<Renderer*>& Enabled() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

}  // namespace

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return Enabled();
}

void Renderer::OnEnable() {
    Enabled().push_back(this);
    WorldRenderer::Watch();
}

void Renderer::OnDisable() {
    // Must happen before the object goes away, or the list would keep a dangling pointer.
    std::erase(Enabled(), this);
    visible_ = false;
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
    // One instance serves every renderer that falls back to it, so a change made through
    // sharedMaterial() shows on all of them.
    static const auto standard = std::make_shared<Material>("Default-Material", "Standard");
    return standard;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    // The lookups below use the result without a null check, so an override of DefaultMaterial has
    // to return a material.
    return material_ ? material_ : DefaultMaterial();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Others may hold this material too; clearing the flag makes the next material() call copy it
    // first.
    ownMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    // The copy replaces material_, so sharedMaterial() returns it as well from then on, and later
    // calls give the same copy. With no material set, the default is what gets copied.
    if (!ownMaterial_) {
        const auto shared = sharedMaterial();
        material_ = std::make_shared<Material>(*shared);
        material_->SetName(shared->name() + " (Instance)");
        ownMaterial_ = true;
    }
    return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // The given material counts as this renderer's own without being copied. Null brings back the
    // default and leaves the flag false, so material() copies the default instead of returning
    // null.
    ownMaterial_ = material_ != nullptr;
}

void Renderer::SetSortingLayerID(int id) {
    // An unknown id falls back to the default layer without a warning, unlike an unknown name.
    sortingLayerId_ = SortingLayer::IDToName(id).empty() ? SortingLayer::kDefaultId : id;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerId_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0)
        Log::Warning("Sorting layer '" + name + "' does not exist; '" + gameObject().name() +
                     "' stays on the default layer.");
    sortingLayerId_ = id < 0 ? SortingLayer::kDefaultId : id;
}

Color Renderer::MainColor() const {
    if (auto c = block_.FindColor(Material::kColor)) return *c;
    return sharedMaterial()->color();
}

std::shared_ptr<const TextureSource> Renderer::MainTexture() const {
    if (auto t = block_.FindTexture(Material::kMainTexture)) return *t;
    return sharedMaterial()->mainTexture();
}

float Renderer::Float(const char* property) const {
    if (auto f = block_.FindFloat(property)) return *f;
    return sharedMaterial()->GetFloat(property);
}

DrawState Renderer::State(std::shared_ptr<const TextureSource> texture) const {
    const ShaderEffect effect = sharedMaterial()->effect();
    float amount = 0.0f;
    // Only these two effects take an amount; it stays 0 for the others. Going through Float lets a
    // property block change it for one renderer.
    if (effect == ShaderEffect::Bright) amount = Float(Material::kBright);
    if (effect == ShaderEffect::Flash) amount = Float(Material::kFlash);
    return {std::move(texture), effect, amount};
}

DrawOrder Renderer::Order() const {
    // The layer's position in the list goes into the order, not its id.
    return {SortingLayer::GetLayerValueFromID(sortingLayerId_), sortingOrder_};
}

namespace {

std::vector<FieldAccessor> RendererFields() {
    using nlohmann::json;
    return {
        FieldAccessor{
            "material", [](const json& v) { (void)Material::FromJson(v); },
            [](void* r, const json& v) {
                // Each load makes a new Material, and SetMaterial marks it as this renderer's own,
                // so material() will not copy it again.
                static_cast<Renderer*>(r)->SetMaterial(std::make_shared<Material>(Material::FromJson(v)));
            },
            [](const void* r) { return static_cast<const Renderer*>(r)->sharedMaterial()->ToJson(); }},
        PropertyField<std::string, Renderer>(
            "sortingLayerName", [](const Renderer& r) { return r.sortingLayerName(); },
            [](Renderer& r, const std::string& name) { r.SetSortingLayerName(name); }),
        PropertyField<int, Renderer>(
            "sortingOrder", [](const Renderer& r) { return r.sortingOrder(); },
            [](Renderer& r, int order) { r.SetSortingOrder(order); }),
    };
}

// The variable exists so that its initialiser registers the component during static
// initialisation.
[[maybe_unused]] const bool registered =
    RegisterComponent<Renderer, Behaviour>("Platform.Renderer", RendererFields());

}  // namespace
}  // namespace platform
