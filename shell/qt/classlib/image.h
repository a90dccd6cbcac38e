// SPDX-License-Identifier: MIT
// TImage: a picture drawn at its own size from the top-left corner, clipped,
// never stretched (nothing when it has none), and a click: a left press on it
// followed by a left release still on it raises clicked. A release elsewhere
// does nothing, nor one after the window lost the focus or the image was
// hidden since the press (plinvor::CloseDisc). Other buttons do nothing and go no further. An image with no
// clicked handler takes no mouse button: presses and releases go on to its
// parent (a form's skin: the form moves the window).
//
// To assistive technology (AT-SPI) an image with a clicked handler is a push
// button with the press action, which clicks it; its name is its accessible
// name. An image without one is a graphic with no action; without an
// accessible name too, it is decoration, which its form leaves out of what
// assistive technology sees (form.h).
#pragma once

#include <QPixmap>
#include <QWidget>

#include "shell/behaviour/close_disc.h"

class TImage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)

 public:
  explicit TImage(QWidget* parent = nullptr);

  const QPixmap& Picture() const { return picture_; }
  void setPicture(const QPixmap& picture);

  // Raises clicked, as a click with the mouse does; a failure of a handler
  // goes to the application's exception handling.
  void Click();
  // True when something is connected to clicked.
  bool Clickable() const;

 signals:
  void clicked(TImage* sender);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  QPixmap picture_;
  plinvor::CloseDisc disc_;  // the click's press and release
};
