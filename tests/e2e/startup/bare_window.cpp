// SPDX-License-Identifier: MIT
// The baseline that scripts/bench-startup measures Plinvor against: a bare
// frameless Qt Widgets window that paints nothing but its own background,
// at the place and size given (Plinvor's): bare_window X Y WIDTH HEIGHT.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: bare_window X Y WIDTH HEIGHT\n");
    return 2;
  }
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::FramelessWindowHint);
  window.setFixedSize(std::atoi(argv[3]), std::atoi(argv[4]));
  window.move(std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return app.exec();
}
