// The program: the application object, the main window, the message loop.
#include "umain.h"
#include "pictures.h"
#include "platform/decimalseparator.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Slucajnost"));
    QApplication::setWindowIcon(slc::ApplicationIcon());
    slc::FollowLocaleDecimalSeparator(application);

    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
