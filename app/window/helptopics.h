#pragma once
// Which section of the manual explains a control: F1 opens the manual there.
#include <QString>
#include <span>

class QWidget;

namespace slc {

struct HelpTopic {
    const char *control;   // the control's objectName()
    const char *anchor;    // the section's anchor in the manual
};

// Every control of the main window and of "Detalji testiranja" that has a section of its own.
std::span<const HelpTopic> HelpTopics();

// The anchor for the control `focus`, or for the nearest of its parents that has one; a table of
// the details window, or its tabs, lead to the section of the test shown. Empty: the beginning.
QString HelpTopicOf(const QWidget *focus);

} // namespace slc
