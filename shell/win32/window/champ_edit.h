// SPDX-License-Identifier: MIT
// An edit field seen by the editing cycle as an amount field: its text as
// UTF-8, its caret, its Tag.
#pragma once

#include "converter/cycle.h"
#include "shell/win32/classlib/edit.h"
#include "shell/win32/classlib/texte.h"

namespace plinvor {

class ChampEdit final : public ChampMontant {
 public:
  // The field, which must outlive the wrapper.
  explicit ChampEdit(TEdit& edit) : edit_(edit) {}

  std::string Text() const override { return Utf8(edit_.Text()); }
  void SetText(const std::string& texte) override { edit_.SetText(Utf16(texte)); }
  void SetCaretAtEnd() override { edit_.SetCaretAtEnd(); }
  int Tag() const override { return edit_.Tag(); }

 private:
  TEdit& edit_;
};

}  // namespace plinvor
