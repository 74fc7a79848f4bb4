// The manual's window: the manual built in is docs/manual.html, its contents and links lead to
// its sections, Ctrl+F finds a word, Ctrl++ and Ctrl+- zoom.
#include "app/help/helpwindow.h"
#include "help/helpbrowser.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest()
    {
        help.ShowTopic(QString());
        ready = QTest::qWaitForWindowActive(&help);
    }

    // Where the browser stands: the fragment of its source and whether the scroll bar agrees.
    void ExpectAt(const QString &anchor)
    {
        EXPECT_EQ(help.txtUputstvo->source().fragment(), anchor);
        EXPECT_EQ(help.txtUputstvo->verticalScrollBar()->value(),
                  ScrollPositionOf(*help.txtUputstvo, anchor));
    }

    slc::HelpWindow help{nullptr};
    bool ready = false;
};

QByteArray FileBytes(const QString &name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

} // namespace

TEST(Manual, TheBuiltInManualIsDocsManualHtml)
{
    const QByteArray docs = FileBytes(QStringLiteral(SLUCAJNOST_SOURCE_DIR "/docs/manual.html"));
    ASSERT_FALSE(docs.isEmpty());
    EXPECT_EQ(slc::ManualHtml().toUtf8(), docs);
    EXPECT_EQ(slc::ManualUrl(), QUrl(QStringLiteral("qrc:/help/sr/manual.html")));
    // The program's texts are plain Latin letters; so is the manual.
    EXPECT_TRUE(std::all_of(docs.begin(), docs.end(), [](char c) { return (c & 0x80) == 0; }));
}

// The English manual is docs/manual_en.html, with every section of the Serbian one under the
// same id (F1 opens both by the same anchors) and links that lead to its own sections.
TEST(Manual, TheEnglishManualHasTheSameSections)
{
    const QByteArray docs = FileBytes(QStringLiteral(SLUCAJNOST_SOURCE_DIR "/docs/manual_en.html"));
    ASSERT_FALSE(docs.isEmpty());
    const QString english = slc::ManualHtml(QStringLiteral("en"));
    EXPECT_EQ(english.toUtf8(), docs);
    EXPECT_EQ(ManualIds(english), ManualIds(slc::ManualHtml()));
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (const QRegularExpressionMatch &match : link.globalMatch(english))
        EXPECT_TRUE(ManualIds(english).contains(match.captured(1))) << match.captured(1).toStdString();
    EXPECT_TRUE(std::all_of(docs.begin(), docs.end(), [](char c) { return (c & 0x80) == 0; }));
}

// A link "#x" that leads nowhere would leave the reader at the top.
TEST(Manual, EveryLinkBetweenSectionsHasItsSection)
{
    const QString html = slc::ManualHtml();
    const QSet<QString> ids = ManualIds(html);
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch &match : link.globalMatch(html)) {
        EXPECT_TRUE(ids.contains(match.captured(1))) << match.captured(1).toStdString();
        ++links;
    }
    EXPECT_GE(links, 25);
}

TEST_F(HelpWindowTest, ContentsListEverySectionAndLeadsToIt)
{
    ASSERT_TRUE(ready);
    QSet<QString> listed;
    for (int row = 0; row < help.lstSadrzaj->count(); ++row)
        listed.insert(help.lstSadrzaj->item(row)->data(Qt::UserRole).toString());
    QSet<QString> headings = ManualIds(slc::ManualHtml());
    headings.remove(QStringLiteral("sadrzaj"));
    EXPECT_EQ(listed, headings);

    // Clicked one after another, each item brings its section to the top.
    for (const char *title : {"Test tacaka rasta (trend)", "BDS test nezavisnosti",
                              "  Funkcije", "Test tacaka rasta (trend)"}) {
        SCOPED_TRACE(title);
        const QList<QListWidgetItem *> items =
            help.lstSadrzaj->findItems(QLatin1String(title), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        help.lstSadrzaj->scrollToItem(items.front());
        QTest::mouseClick(help.lstSadrzaj->viewport(), Qt::LeftButton, {},
                          help.lstSadrzaj->visualItemRect(items.front()).center());
        ExpectAt(items.front()->data(Qt::UserRole).toString());
    }
    EXPECT_TRUE(help.btnNazad->isEnabled());
}

// Every entry of the contents shows whole: its whole text fits the list's visible width, with
// nothing scrolled out of sight, in both manuals, as opened and after the pane is dragged narrow.
TEST(HelpWindowContents, EveryEntryIsShownWhole)
{
    for (const char *language : {"sr", "en"}) {
        SCOPED_TRACE(language);
        slc::HelpWindow help(nullptr, QLatin1String(language));
        help.ShowTopic(QString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
        auto *splitter = help.findChild<QSplitter *>();
        ASSERT_NE(splitter, nullptr);
        for (bool dragged : {false, true}) {
            if (dragged) {
                splitter->setSizes({40, splitter->width() - 40});
                QApplication::processEvents();
            }
            QListWidget *list = help.lstSadrzaj;
            ASSERT_GT(list->count(), 20);
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "dragged " << dragged;
            for (int row = 0; row < list->count(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                // What the entry needs to be drawn without eliding, and what it gets.
                EXPECT_LE(list->sizeHintForIndex(index).width(), list->viewport()->width())
                    << list->item(row)->text().toStdString() << (dragged ? " (dragged)" : "");
                EXPECT_LE(list->visualRect(index).left() + list->sizeHintForIndex(index).width(),
                          list->viewport()->width())
                    << list->item(row)->text().toStdString();
            }
        }
    }
}

TEST_F(HelpWindowTest, ShowTopicBringsItsSectionToTheTop)
{
    ASSERT_TRUE(ready);
    for (const char *anchor : {"formula", "rast", "uvoz", "tasteri", "oznake", "komandna-tabele",
                               "rast", ""}) {
        SCOPED_TRACE(anchor);
        help.ShowTopic(QLatin1String(anchor));
        if (*anchor) {
            ExpectAt(QLatin1String(anchor));
            EXPECT_GT(help.txtUputstvo->verticalScrollBar()->value(), 0);
        } else {
            EXPECT_EQ(help.txtUputstvo->source().fragment(), QString());
        }
    }
}

TEST_F(HelpWindowTest, CtrlFFindsAWordAndSaysWhenItIsNowhere)
{
    ASSERT_TRUE(ready);
    EXPECT_FALSE(help.pnlTrazi->isVisible());
    QTest::keyClick(help.txtUputstvo, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(help.pnlTrazi->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), help.edtTrazi);

    QTest::keyClicks(help.edtTrazi, QStringLiteral("Ljung"));
    EXPECT_EQ(help.txtUputstvo->textCursor().selectedText(), QStringLiteral("Ljung"));
    const int first = help.txtUputstvo->textCursor().selectionStart();
    QTest::keyClick(help.edtTrazi, Qt::Key_Return);
    const int second = help.txtUputstvo->textCursor().selectionStart();
    EXPECT_GT(second, first);
    EXPECT_EQ(help.txtUputstvo->textCursor().selectedText(), QStringLiteral("Ljung"));
    QTest::keyClick(help.edtTrazi, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(help.txtUputstvo->textCursor().selectionStart(), first);
    EXPECT_EQ(help.lblTrazi->text(), QString());

    QTest::keyClicks(help.edtTrazi, QStringLiteral("xq"));
    EXPECT_EQ(help.lblTrazi->text(), QStringLiteral("Nije pronadjeno"));
    EXPECT_EQ(help.txtUputstvo->textCursor().selectionStart(), first);
    EXPECT_FALSE(help.FindText(QStringLiteral("Ljungxq")));

    // Found again from the end round to the beginning.
    EXPECT_TRUE(help.FindText(QStringLiteral("Slucajnost: uputstvo")));
    EXPECT_EQ(help.lblTrazi->text(), QString());

    QTest::keyClick(help.edtTrazi, Qt::Key_Escape);
    EXPECT_FALSE(help.pnlTrazi->isVisible());
}

TEST_F(HelpWindowTest, CtrlPlusAndMinusZoomTheText)
{
    ASSERT_TRUE(ready);
    const qreal size = help.txtUputstvo->font().pointSizeF();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    for (const Step &step : {Step{Qt::Key_Plus, Qt::ControlModifier, 1},
                             Step{Qt::Key_Equal, Qt::ControlModifier, 2},
                             Step{Qt::Key_Minus, Qt::ControlModifier, 1},
                             Step{Qt::Key_0, Qt::ControlModifier, 0},
                             Step{Qt::Key_Minus, Qt::ControlModifier, -1}}) {
        QTest::keyClick(help.txtUputstvo, step.key, step.modifiers);
        EXPECT_EQ(help.ZoomSteps(), step.zoom);
        EXPECT_EQ(help.txtUputstvo->font().pointSizeF(), size + step.zoom);
    }
}
