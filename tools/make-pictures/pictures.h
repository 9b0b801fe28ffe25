// The pictures other than the piece sets: status marks, icons, logo and the
// two option-dialog buttons.
#pragma once

#include "art.h"

#include <QMap>

// File name below assets/ -> picture.
QMap<QString, QImage> drawOtherPictures();
void checkOtherPictures(const QMap<QString, QImage> &pictures);
