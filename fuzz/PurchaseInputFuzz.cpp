// The purchase bridge's readers on any text: the native order lists and the product table's XML. Neither may
// fail; a text the XML reader refuses must say why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/XmlDocument.h"
#include "sdk/IapManager.h"

namespace {

void Walk(const platform::XmlElement& element) {
    std::vector<platform::XmlElement> pending = {element};
    while (!pending.empty()) {
        const platform::XmlElement next = pending.back();
        pending.pop_back();
        (void)next.name();
        (void)next.Attribute("GameKey");
        for (const auto& child : next.Children()) pending.push_back(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& order : sdk::IapManager::DataParesOrders(text)) (void)order.orderId.size();
    platform::XmlDocument document;
    if (!document.Load(text)) {
        if (document.error().empty()) __builtin_trap();
        return 0;
    }
    if (const auto products = document.Element("Products")) Walk(products);
    return 0;
}
