#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Record.h"

namespace ui {

// The sprite atlases a template was made with, by name; kept with the template, read by nothing.
class SpriteAtlasList : public platform::Behaviour {
public:
    std::vector<std::string> AtlasList;

    QUELLMOOR_FIELDS(SpriteAtlasList, AtlasList)
};

}  // namespace ui
