/*
 * Pins the translation from Qt's key values to Windows virtual-key codes for the arrows and a
 * sample of other keys. Key_Launch0 stands for a key without a translation, which must give 0.
 */
#include "frontend/VirtualKeys.h"

#include <gtest/gtest.h>

#include <Qt>

namespace frontend_test {
namespace {

TEST(VirtualKeysTest, TheKeysOfTheGameKeepTheirOldCodes) {
  const std::pair<int, int> keys[] = {{Qt::Key_Left, 37}, {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
                                      {Qt::Key_Down, 40}, {Qt::Key_Escape, 27}, {Qt::Key_Return, 13},
                                      {Qt::Key_A, 65},    {Qt::Key_Z, 90},      {Qt::Key_5, 53},
                                      {Qt::Key_F1, 112},  {Qt::Key_F12, 123},   {Qt::Key_Launch0, 0}};
  for (const auto& [qt, vk] : keys) EXPECT_EQ(frontend::VirtualKeyCode(qt), vk) << qt;
}

}  // namespace
}  // namespace frontend_test
