// SPDX-License-Identifier: MIT
// An edit field seen by the editing cycle as an amount field: its text as
// UTF-8, its caret, its Tag.
#pragma once

#include "converter/cycle.h"
#include "shell/qt/classlib/edit.h"

namespace plinvor {

class ChampEdit final : public ChampMontant {
 public:
  // The field, which must outlive the wrapper.
  explicit ChampEdit(TEdit& edit) : edit_(edit) {}

  std::string Text() const override { return edit_.text().toStdString(); }
  void SetText(const std::string& texte) override { edit_.SetText(QString::fromStdString(texte)); }
  // setCursorPosition leaves nothing selected.
  void SetCaretAtEnd() override { edit_.setCursorPosition(static_cast<int>(edit_.text().size())); }
  int Tag() const override { return edit_.Tag(); }

 private:
  TEdit& edit_;
};

}  // namespace plinvor
