/*
 * Joins the header and one line per entry into the list's text; nothing is escaped or sorted, so
 * callers must hand over checked fields in their final order.
 */
#include "tools/packer/FileList.h"

namespace packer {

std::string WriteFileList(int resourceVersion, const std::string& resourceVersionData, bool enciphered,
                          const std::vector<FileListEntry>& entries) {
    std::string text =
        std::to_string(resourceVersion) + "|" + resourceVersionData + (enciphered ? "|1|1" : "") + "\n";
    for (const auto& e : entries)
        text += e.packageName + "|" + e.fileName + "|" + e.md5 + "|" + std::to_string(e.size) + "|" +
                std::to_string(e.version) + "\n";
    return text;
}

}  // namespace packer
