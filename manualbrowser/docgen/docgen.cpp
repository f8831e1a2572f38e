// Turns the manual's text sources into its 16 PDF documents, one manual page
// to one PDF page, with the figures of the figure table written in. Run by the
// build:  manualbrowser_docgen <source folder> <output folder>
//
// A source is plain text in pages:
//   @page 12          a manual page begins ("@page i" for the index page)
//   # Title           a heading (a topic's title as the topic list names it)
//   ## Title          a smaller heading
//   $ text            a formula or working line, set in a fixed face
//   - text            an item of a list
//   | a | b |         a row of a table (the first row of a table is its head)
//   other lines       run together into paragraphs; a blank line ends one
// The build fails, naming the file and page, when a page is missing, out of
// order or does not fit, when a figure key is unknown, or when a topic's
// title is not a heading on the page the topic list gives it.

#include "manualbrowser/manual/figures.h"
#include "manualbrowser/manual/manual.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>

#include <cstdio>

using namespace manualbrowser;

namespace {

struct Page {
    int number = 0;
    QString label;  // as printed at its foot
    QStringList lines;
};

struct Failure {
    QString text;
};

QString escaped(const QString &s) { return s.toHtmlEscaped(); }

QString pageHtml(const Page &page)
{
    QString html = QStringLiteral("<html><body style=\"font-family:'DejaVu Serif'; font-size:10.5pt;\">");
    QString paragraph;
    QStringList table;
    QStringList items;
    auto flush = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p align=\"justify\">") + escaped(paragraph.trimmed()) + QStringLiteral("</p>");
        paragraph.clear();
        if (!items.isEmpty())
            html += QStringLiteral("<ul>") + items.join(QString()) + QStringLiteral("</ul>");
        items.clear();
        if (!table.isEmpty())
            html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">") +
                    table.join(QString()) + QStringLiteral("</table><p></p>");
        table.clear();
    };
    for (const QString &line : page.lines) {
        if (line.startsWith(QLatin1String("## "))) {
            flush();
            html += QStringLiteral("<h3 style=\"color:#800000;\">") + escaped(line.mid(3)) + QStringLiteral("</h3>");
        } else if (line.startsWith(QLatin1String("# "))) {
            flush();
            html += QStringLiteral("<h2 style=\"color:#800000;\">") + escaped(line.mid(2)) + QStringLiteral("</h2>");
        } else if (line.startsWith(QLatin1String("$ "))) {
            flush();
            html += QStringLiteral("<pre style=\"font-family:'DejaVu Sans Mono'; font-size:9.5pt; margin-left:18px;\">") +
                    escaped(line.mid(2)) + QStringLiteral("</pre>");
        } else if (line.startsWith(QLatin1String("- "))) {
            if (!paragraph.isEmpty() || !table.isEmpty()) {
                const QStringList keep = items;
                flush();
                items = keep;
            }
            items << QStringLiteral("<li>") + escaped(line.mid(2)) + QStringLiteral("</li>");
        } else if (line.startsWith(QLatin1Char('|'))) {
            if (!paragraph.isEmpty() || !items.isEmpty()) {
                const QStringList keep = table;
                flush();
                table = keep;
            }
            QStringList cells = line.split(QLatin1Char('|'));
            cells = cells.mid(1, cells.size() - 2);
            const QString tag = table.isEmpty() ? QStringLiteral("th") : QStringLiteral("td");
            QString row = QStringLiteral("<tr>");
            for (const QString &c : cells)
                row += QStringLiteral("<%1>%2</%1>").arg(tag, escaped(c.trimmed()));
            table << row + QStringLiteral("</tr>");
        } else if (line.trimmed().isEmpty()) {
            flush();
        } else {
            if (!items.isEmpty() || !table.isEmpty())
                flush();
            paragraph += line.trimmed() + QLatin1Char(' ');
        }
    }
    flush();
    html += QStringLiteral("</body></html>");
    return html;
}

QList<Page> readPages(const QString &text, const ManualDocument &doc)
{
    QList<Page> pages;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed().isEmpty() ? QString() : lines.at(i);
        if (line.startsWith(QLatin1String("@page "))) {
            const QString label = line.mid(6).trimmed();
            bool ok = false;
            const int number = label == QLatin1String("i") ? 0 : label.toInt(&ok);
            if (label != QLatin1String("i") && !ok)
                throw Failure{QStringLiteral("line %1: \"%2\" is not a page").arg(i + 1).arg(label)};
            pages.append({number, label, {}});
        } else if (pages.isEmpty()) {
            if (!line.isEmpty())
                throw Failure{QStringLiteral("line %1: text before the first page").arg(i + 1)};
        } else {
            pages.last().lines << line;
        }
    }
    if (pages.size() != doc.pageCount())
        throw Failure{QStringLiteral("%1 pages, the document has %2").arg(pages.size()).arg(doc.pageCount())};
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i).number != doc.firstPage + i)
            throw Failure{QStringLiteral("page %1 stands where page %2 belongs")
                              .arg(pages.at(i).label).arg(doc.firstPage + i)};
    }
    return pages;
}

// Each topic of the document is a heading on the page the topic list gives.
void checkTopics(const QList<Page> &pages, const ManualDocument &doc)
{
    const TopicArray topics = FillManualTopics();
    for (int t = doc.firstTopic; t <= doc.lastTopic; ++t) {
        const QString title = topics[t].section(QLatin1Char(' '), 1).trimmed();
        const Page &page = pages.at(pageInDocument(t));
        const bool found = std::any_of(page.lines.begin(), page.lines.end(), [&](const QString &l) {
            return l.startsWith(QLatin1Char('#')) && l.section(QLatin1Char(' '), 1).trimmed() == title;
        });
        if (!found)
            throw Failure{QStringLiteral("page %1 has no heading \"%2\"").arg(page.label, title)};
    }
}

void writeDocument(const QString &sourcePath, const QString &pdfPath, const ManualDocument &doc)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure{QStringLiteral("cannot be read: %1").arg(source.errorString())};
    QStringList unknown;
    const QString text = withFigures(QString::fromUtf8(source.readAll()), &unknown);
    if (!unknown.isEmpty())
        throw Failure{QStringLiteral("unknown figures: %1").arg(unknown.join(QStringLiteral(", ")))};
    const QList<Page> pages = readPages(text, doc);
    checkTopics(pages, doc);

    QPdfWriter writer(pdfPath);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Technology behind KAVRO: ") + doc.caption.simplified());
    writer.setCreator(QStringLiteral("Kavro Technology"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Failure{QStringLiteral("%1 cannot be written").arg(pdfPath)};
    const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
    const QRectF body(0, 0, area.width(), area.height() - writer.resolution() / 3);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        QTextDocument page;
        page.documentLayout()->setPaintDevice(&writer);
        page.setPageSize(body.size());
        page.setHtml(pageHtml(pages.at(i)));
        if (page.pageCount() > 1)
            throw Failure{QStringLiteral("page %1 does not fit on one page").arg(pages.at(i).label)};
        page.drawContents(&painter, body);
        QFont foot(QStringLiteral("DejaVu Sans"), 8);
        painter.setFont(foot);
        painter.setPen(Qt::darkGray);
        const QRectF footer(0, body.bottom(), body.width(), area.height() - body.height());
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Technology behind KAVRO for OHLs, Cables and Transformers"));
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page ") + pages.at(i).label);
    }
    painter.end();
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: manualbrowser_docgen <source folder> <output folder>\n");
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(output.absolutePath())) {
        std::fprintf(stderr, "%s cannot be made\n", qPrintable(output.absolutePath()));
        return 1;
    }
    int failures = 0;
    for (const ManualDocument &doc : manualDocuments()) {
        const QString source = sources.absoluteFilePath(doc.source + QStringLiteral(".txt"));
        try {
            writeDocument(source, output.absoluteFilePath(doc.source + QStringLiteral(".pdf")), doc);
        } catch (const Failure &f) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(f.text));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
