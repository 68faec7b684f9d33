/*
 * Writes an element as a five-field line, the form PatchManifest reads back.
 */
#include "resources/PatchElement.h"

namespace resources {

std::string PatchElement::GetFileString() const {
    return EName + "|" + ObfuscatorName + "|" + MD5 + "|" + std::to_string(Size) + "|" +
           std::to_string(Version);
}

}  // namespace resources
