#pragma once
// The manual "Uputstvo" in a window of its own, not modal: its contents beside the text, links
// between its sections, a find bar (Ctrl+F) and zoom (Ctrl++, Ctrl+-, Ctrl+0).
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace slc {

// The manual in `language` ("sr"; a translation sits beside it as its own folder).
QUrl ManualUrl(const QString &language = QStringLiteral("sr"));
// The manual's HTML, as the window shows it; empty when the language has none.
QString ManualHtml(const QString &language = QStringLiteral("sr"));

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own above `owner`.
    explicit HelpWindow(QWidget *owner, const QString &language = QStringLiteral("sr"));

    // Shows the window at the section whose anchor is `anchor` (the beginning when it is empty),
    // raised and active.
    void ShowTopic(const QString &anchor);

    // Selects the next (or previous) place of `text` from the cursor on, wrapping round once;
    // false, and the find field marked, when the manual does not hold it.
    bool FindText(const QString &text, bool backward = false);
    void ShowFindBar();
    void HideFindBar();

    // The text's zoom in steps from the size it opened with.
    void ZoomBy(int steps);
    int ZoomSteps() const { return m_zoom; }

    QTextBrowser *txtUputstvo = nullptr;
    QListWidget *lstSadrzaj = nullptr;
    QWidget *pnlTrazi = nullptr;
    QLineEdit *edtTrazi = nullptr;
    QLabel *lblTrazi = nullptr;
    QPushButton *btnNazad = nullptr;
    QPushButton *btnNapred = nullptr;

protected:
    // Enter in the find field finds the next place, Shift+Enter the previous, Esc closes the bar.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillContents();
    void CreateKeys();

    QUrl m_manual;
    int m_zoom = 0;
};

} // namespace slc
