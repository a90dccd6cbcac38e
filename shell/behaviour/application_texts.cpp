// SPDX-License-Identifier: MIT
#include "shell/behaviour/application_texts.h"

namespace plinvor {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

TitleParts ApplicationTitleParts(std::string_view exePath, std::string_view separators) {
  std::string_view name = exePath;
  if (const std::size_t last = name.find_last_of(separators); last != std::string_view::npos) {
    name.remove_prefix(last + 1);
  }
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  // The length of the first character from its lead byte; a stray
  // continuation byte counts as one.
  const auto lead = static_cast<unsigned char>(name.front());
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  const std::size_t first = length < name.size() ? length : name.size();
  return {name.substr(0, first), name.substr(first)};
}

}  // namespace plinvor
