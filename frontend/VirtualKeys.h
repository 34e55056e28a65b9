// The rules take keys as the old platform's virtual-key codes.
#pragma once

#include <cstdint>

namespace frontend {

// The virtual-key code of a Qt key, or 0 for a key the old keyboard had not.
std::uint16_t VirtualKeyCode(int qtKey);

}  // namespace frontend
