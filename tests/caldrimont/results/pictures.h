#pragma once

// Whether a window's picture shows something: not empty and not all one
// colour.

#include <QImage>

namespace resultpictures {

inline bool showsSomething(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

}  // namespace resultpictures
