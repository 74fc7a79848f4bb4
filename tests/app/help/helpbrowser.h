#pragma once
// What a test reads of the manual's browser: where an anchor stands and the ids of the manual.
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <algorithm>

// The scroll position that brings the heading with `anchor` to the top (or the end of the text
// to the bottom when the heading stands too near it); -1 when no heading has it.
inline int ScrollPositionOf(const QTextBrowser &browser, const QString &anchor)
{
    const QTextDocument *document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                const QRectF bounds = document->documentLayout()->blockBoundingRect(block);
                const QTextLine line = block.layout()->lineForTextPosition(
                    it.fragment().position() - block.position());
                return std::min(browser.verticalScrollBar()->maximum(),
                                qRound(bounds.top() + line.y()));
            }
    return -1;
}

// Every id="..." of the manual's HTML.
inline QSet<QString> ManualIds(const QString &html)
{
    QSet<QString> ids;
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    for (const QRegularExpressionMatch &match : id.globalMatch(html))
        ids.insert(match.captured(1));
    return ids;
}
