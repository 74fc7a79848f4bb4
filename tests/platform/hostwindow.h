#pragma once
// A shown, active window holding one control under test and a button to move the focus to.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

template <class Control>
class HostWindow {
public:
    template <class... Args>
    explicit HostWindow(Args &&...args)
    {
        control = new Control(std::forward<Args>(args)..., &window);
        control->setGeometry(10, 10, 120, 22);
        other = new QPushButton(QStringLiteral("Drugo"), &window);
        other->setGeometry(10, 50, 80, 25);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        ready = QTest::qWaitForWindowActive(&window);
        control->setFocus();
    }

    // Moves the focus away as a mouse click on another control does.
    void ClickElsewhere() { QTest::mouseClick(other, Qt::LeftButton); }

    QWidget window;
    Control *control = nullptr;
    QPushButton *other = nullptr;
    bool ready = false;
};
