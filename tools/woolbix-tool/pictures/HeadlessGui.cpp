/*
 * Starts Qt offscreen, unless the process already has an application object.
 */
#include "tools/woolbix-tool/pictures/HeadlessGui.h"

#include <QGuiApplication>

namespace tool {

HeadlessGui::HeadlessGui() {
  if (QCoreApplication::instance() != nullptr) return;
  for (std::size_t i = 0; i < words_.size(); ++i) argv_[i] = words_[i].data();
  application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

// Defaulted here, where unique_ptr can see the complete QGuiApplication.
HeadlessGui::~HeadlessGui() = default;

}  // namespace tool
