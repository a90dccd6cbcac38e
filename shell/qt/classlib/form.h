// SPDX-License-Identifier: MIT
// TForm: a top-level window of our class library.
//
// - Left, Top: where the window first shows (the window system does not
//   place it, nothing centres it), unless part of it would then lie outside
//   the screen's available area: it then opens just inside that area.
// - Its size is the one its description gives; it cannot be resized or
//   maximised (minimum = maximum is what tells window managers so).
// - Caption: the form's own text (its accessible name). What the window
//   system shows as the window's title is the application's title.
// - Alt+F4 closes the window where no window manager does it, after the
//   focused control has seen the key; the window manager's close request
//   closes it too, without a question. Closing the application's main form
//   ends the application.
// - The first control of the tab order has the focus when the form first
//   shows; later activations give the focus back to the control that last
//   had it.
// - To assistive technology (AT-SPI) the form's children are its controls:
//   a graphic without an accessible name (the skin of a shaped form) only
//   decorates it and is left out.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

// Where a window whose frame is `frame` opens on a screen whose available
// area is `area`: where it is when it lies wholly inside; otherwise moved
// along each axis just far enough to come inside (to the area's left or top
// edge when it is larger than the area). Example: a 300 x 200 window at
// (600, 100) on an 800 x 600 screen opens at (500, 100).
QPoint PlaceInside(const QRect& frame, const QRect& area);

class TForm : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)

 public:
  explicit TForm(QWidget* parent = nullptr);

  int Left() const { return x(); }
  void setLeft(int left) { move(left, y()); }
  int Top() const { return y(); }
  void setTop(int top) { move(x(), top); }
  const QString& Caption() const { return caption_; }

 protected:
  // To be called by a derived form's constructor once its description is
  // applied: takes the stored caption and fixes the size.
  void Loaded();

  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QString caption_;
  bool shown_ = false;
};
