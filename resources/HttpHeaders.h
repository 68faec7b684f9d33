#pragma once

#include <map>
#include <string>

namespace resources {

// Request headers by name.
using HttpHeaders = std::map<std::string, std::string>;

}  // namespace resources
