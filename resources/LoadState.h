#pragma once

namespace resources {

enum class LoadState { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

}  // namespace resources
