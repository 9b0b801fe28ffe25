#include "pictures.h"

QMap<QString, QImage> drawOtherPictures()
{
    return {};
}

void checkOtherPictures(const QMap<QString, QImage> &) {}
