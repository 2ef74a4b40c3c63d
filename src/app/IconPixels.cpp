// Build step: writes an image's pixels into a C++ header as premultiplied ARGB32, the form
// Qt keeps a window icon in, so that the program gives its windows their icon without
// reading or decoding an image file at start.
//   icon-pixels <image> <header>

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("Usage: icon-pixels <image> <header>\n", stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QImage image = QImage(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "icon-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    // A build stopped half way leaves no half header behind.
    QSaveFile header(QString::fromLocal8Bit(argv[2]));
    if (!header.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }

    QTextStream out(&header);
    out << "// Written by the build from " << QFileInfo(source).fileName()
        << "; change that image instead.\n"
           "#pragma once\n\n"
           "#include <cstdint>\n\n"
           "namespace app::icon {\n\n"
           "inline constexpr int kWidth = "
        << image.width() << ";\ninline constexpr int kHeight = " << image.height()
        << ";\n// Premultiplied ARGB32, row after row.\n"
           "inline constexpr std::uint32_t kPixels[] = {";
    out.setIntegerBase(16);
    out.setPadChar(QLatin1Char('0'));
    out.setFieldAlignment(QTextStream::AlignRight);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out << ((x % 8 == 0) ? "\n    0x" : " 0x");
            out.setFieldWidth(8);
            out << row[x];
            out.setFieldWidth(0);
            out << ',';
        }
    }
    out << "\n};\n\n} // namespace app::icon\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !header.commit()) {
        std::fprintf(stderr, "icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
