/*
 * Keeps one process-wide set of folders: the paths are empty until Set, which also changes
 * references already handed out.
 */
#include "framework/EngineFolders.h"

namespace framework {
namespace {

EngineFolders& Folders() {
    static EngineFolders folders;
    return folders;
}

}  // namespace

const EngineFolders& EngineFolders::Current() {
    return Folders();
}

void EngineFolders::Set(const EngineFolders& folders) {
    Folders() = folders;
}

}  // namespace framework
