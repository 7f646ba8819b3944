// Draws an SVG icon at fixed sizes, as PNG files for the icon theme or as raw
// pixels for the program to show without reading the SVG:
//   tavrix_icon_renderer ICON.svg OUTPUT_DIR NAME SIZE...
//     writes OUTPUT_DIR/SIZExSIZE/apps/NAME.png for each size;
//   tavrix_icon_renderer --pixels ICON.svg OUTPUT_DIR WIDTHxHEIGHT...
//     writes OUTPUT_DIR/WIDTHxHEIGHT.argb32 for each size: premultiplied
//     ARGB32 pixels as a QImage holds them in memory, row after row.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

namespace {

// Drawn the way the program draws an SVG itself, so both look the same.
QImage Render(QSvgRenderer &renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

bool WritePng(const QImage &image, const QString &outputDir, const QString &name) {
    const QString dir =
        QStringLiteral("%1/%2x%3/apps").arg(outputDir).arg(image.width()).arg(image.height());
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    if (QDir().mkpath(dir) && image.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

bool WritePixels(const QImage &image, const QString &outputDir) {
    const QString name =
        QStringLiteral("%1/%2x%3.argb32").arg(outputDir).arg(image.width()).arg(image.height());
    QFile file(name);
    bool written = QDir().mkpath(outputDir) && file.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const char *>(image.constScanLine(y));
        written = file.write(line, qint64(image.width()) * 4) == qint64(image.width()) * 4;
    }
    if (!written)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return written;
}

// "N" for N x N, or "WxH".
QSize ParseSize(const char *text) {
    const QStringList parts = QString::fromLocal8Bit(text).split(QLatin1Char('x'));
    if (parts.size() > 2)
        return {};
    const int width = parts.front().toInt();
    const int height = parts.back().toInt();
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
}

} // namespace

int main(int argc, char *argv[]) {
    const bool pixels = argc > 1 && std::strcmp(argv[1], "--pixels") == 0;
    const int first = pixels ? 2 : 1;
    const int firstSize = first + (pixels ? 2 : 3);
    if (argc <= firstSize) {
        std::fputs("usage: tavrix_icon_renderer ICON.svg OUTPUT_DIR NAME SIZE...\n"
                   "       tavrix_icon_renderer --pixels ICON.svg OUTPUT_DIR WIDTHxHEIGHT...\n",
                   stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[first]);
        return 1;
    }
    const QString outputDir = QString::fromLocal8Bit(argv[first + 1]);
    for (int i = firstSize; i < argc; ++i) {
        const QSize size = ParseSize(argv[i]);
        if (size.isEmpty() || (!pixels && size.width() != size.height()))
            return 2;
        const QImage image = Render(renderer, size);
        if (pixels ? !WritePixels(image, outputDir)
                   : !WritePng(image, outputDir, QString::fromLocal8Bit(argv[first + 2])))
            return 1;
    }
    return 0;
}
