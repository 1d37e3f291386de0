// Renders the application icon at one size for the desktop's icon theme:
// icon_png SOURCE.svg SIZE OUTPUT.png.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Paints the SVG over a transparent square and saves it as PNG; exits 2 on a wrong argument count,
// 1 on bad input or a failed write.
int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png SOURCE.svg SIZE OUTPUT.png\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  const int size = QByteArray(argv[2]).toInt();
  // toInt gives 0 for text such as "48px", so that fails here like 0 or -5.
  if (!svg.isValid() || size <= 0) {
    std::fprintf(stderr, "icon_png: no picture in %s at size %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with uninitialised pixels.
  image.fill(Qt::transparent);
  {
    // The block ends the painter before the image is saved.
    QPainter p(&image);
    svg.render(&p);
  }
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "icon_png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
