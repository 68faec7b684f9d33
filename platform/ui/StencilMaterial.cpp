/*
 * Hands out clones of a base material that carry stencil settings, with equal requests sharing one
 * clone through a process-wide list. Add looks for a match by base pointer and all six settings
 * and counts a hold; Remove counts it down and drops the entry at zero. Each Add that returns a
 * variant therefore needs one Remove with that same variant. The two readers take the settings
 * back out of a material's float properties.
 */
#include "platform/ui/StencilMaterial.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Entry {
    const UIMaterial* base;
    // Tells whether the base still exists without keeping it alive; the raw pointer beside it is
    // only compared.
    std::weak_ptr<UIMaterial> baseAlive;
    int id, operation, compare, colorMask, readMask, writeMask;
    MaterialRef variant;
    int holds;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

MaterialRef StencilMaterial::Add(const MaterialRef& baseMaterial, int stencilId, StencilOp operation,
                                 CompareFunction compareFunction, int colorWriteMask, int readMask,
                                 int writeMask) {
    if (!baseMaterial) return nullptr;
    const int op = static_cast<int>(operation);
    const int compare = static_cast<int>(compareFunction);
    auto& entries = Entries();
    // Entries of destroyed bases go first, since a new material may get the same address and would
    // match an old variant. They go whatever their hold count; a later Remove of such a variant
    // finds no entry and does nothing.
    std::erase_if(entries, [](const Entry& e) { return e.baseAlive.expired(); });
    for (Entry& e : entries) {
        if (e.base == baseMaterial.get() && e.id == stencilId && e.operation == op && e.compare == compare &&
            e.colorMask == colorWriteMask && e.readMask == readMask && e.writeMask == writeMask) {
            ++e.holds;
            return e.variant;
        }
    }
    MaterialRef variant = baseMaterial->Clone();
    variant->SetName("Stencil Id:" + std::to_string(stencilId) + ", Op:" + std::to_string(op) +
                     ", Comp:" + std::to_string(compare) + ", WriteMask:" + std::to_string(writeMask) +
                     ", ReadMask:" + std::to_string(readMask) +
                     ", ColorMask:" + std::to_string(colorWriteMask) + " (" + baseMaterial->name() + ")");
    variant->SetFloat("_Stencil", static_cast<float>(stencilId));
    variant->SetFloat("_StencilOp", static_cast<float>(op));
    variant->SetFloat("_StencilComp", static_cast<float>(compare));
    variant->SetFloat("_StencilReadMask", static_cast<float>(readMask));
    variant->SetFloat("_StencilWriteMask", static_cast<float>(writeMask));
    variant->SetFloat("_ColorMask", static_cast<float>(colorWriteMask));
    entries.push_back({baseMaterial.get(), baseMaterial, stencilId, op, compare, colorWriteMask, readMask,
                       writeMask, variant, 1});
    return variant;
}

void StencilMaterial::Remove(const MaterialRef& variant) {
    if (!variant) return;
    auto& entries = Entries();
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.variant == variant; });
    if (it != entries.end() && --it->holds <= 0) entries.erase(it);
}

int StencilMaterial::liveVariantCount() {
    return static_cast<int>(Entries().size());
}

CompareFunction StencilMaterial::CompareOf(const UIMaterial& material) {
    // A material without the property has no stencil comparison set, so it counts as passing
    // everywhere.
    if (!material.HasProperty("_StencilComp")) return CompareFunction::Always;
    return static_cast<CompareFunction>(static_cast<int>(material.GetFloat("_StencilComp")));
}

int StencilMaterial::ReferenceOf(const UIMaterial& material) {
    return static_cast<int>(material.GetFloat("_Stencil"));
}

}  // namespace platform
