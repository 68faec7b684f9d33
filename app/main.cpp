#include "platform/World.h"

int main() {
    for (int i = 0; i < 120; ++i) platform::World::Get().Step(1.0 / 60.0);
    return 0;
}
