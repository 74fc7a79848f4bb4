#pragma once
// Helpers that build the controls of the program's windows at their fixed places.
#include <QIcon>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace slc {

// A push button with a picture, named and placed as the window's layout has it.
inline QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                               const QIcon &picture, const QRect &geometry)
{
    auto *button = new QPushButton(picture, caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace slc
