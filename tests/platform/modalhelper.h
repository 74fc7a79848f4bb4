#pragma once
// Acts on the next modal window once it is open, as a user in front of it would.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void WhenModalOpens(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Only once it is the active window do the user's keys and clicks reach it.
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && QApplication::activeWindow() == modal) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(10);
}
